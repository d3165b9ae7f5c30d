// SPDX-License-Identifier: MIT
// What Windows itself tells of the windows on the screen, for a test that
// drives the game from outside: a line with the screen's size, then one line
// for each visible top-level window other than the desktop's, in order from
// the top: its title, its rectangle (frame and all), its client area in screen
// pixels, whether it is the foreground window, and the texts of its Win32
// child controls (a system message box's text). Fields are tab-separated, in
// UTF-8; a line break in a text is written as \n.
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

std::string utf8(const wchar_t* text)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string converted(size > 0 ? size - 1 : 0, '\0');
    if (size > 1)
        WideCharToMultiByte(CP_UTF8, 0, text, -1, converted.data(), size, nullptr, nullptr);
    return converted;
}

std::string textOf(HWND window)
{
    wchar_t text[8192] = {};
    GetWindowTextW(window, text, 8192);
    std::string escaped;
    for (char c : utf8(text)) {
        if (c == '\n')
            escaped += "\\n";
        else if (c != '\r' && c != '\t')
            escaped += c;
    }
    return escaped;
}

BOOL CALLBACK addChildText(HWND child, LPARAM texts)
{
    const std::string text = textOf(child);
    if (!text.empty())
        *reinterpret_cast<std::string*>(texts) += "\t" + text;
    return TRUE;
}

BOOL CALLBACK printWindow(HWND window, LPARAM)
{
    if (!IsWindowVisible(window) || window == GetShellWindow())
        return TRUE;
    wchar_t className[256] = {};
    GetClassNameW(window, className, 256);
    if (std::wstring(className) == L"Progman")
        return TRUE;
    RECT frame{}, client{};
    GetWindowRect(window, &frame);
    GetClientRect(window, &client);
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    std::string children;
    EnumChildWindows(window, addChildText, reinterpret_cast<LPARAM>(&children));
    std::printf("%s\t%ld %ld %ld %ld\t%ld %ld %ld %ld\t%d%s\n", textOf(window).c_str(), frame.left,
                frame.top, frame.right, frame.bottom, origin.x, origin.y, origin.x + client.right,
                origin.y + client.bottom, window == GetForegroundWindow(), children.c_str());
    return TRUE;
}

} // namespace

int main()
{
    std::printf("%d %d\n", GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    EnumWindows(printWindow, 0);
    return 0;
}
