// SPDX-License-Identifier: MIT
// The command line's answers on X11 and Wayland desktops: on the standard
// streams, as every program run from a terminal gives them.
#include "startup/command_line_answers.h"
#include "startup/command_line.h"

#include <QString>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <iconv.h>
#include <langinfo.h>
#include <locale.h>
#include <unistd.h>

namespace {

// Help and version go to standard output; a failed write (a full disk, a
// closed pipe) must not pass for success.
bool outputClosed = false; // at start, so that nothing the program wrote was seen

void reportWriteError()
{
    int error = outputClosed ? EBADF : 0;
    errno = 0;
    if (!error && (std::fflush(stdout) != 0 || std::ferror(stdout)))
        error = errno != 0 ? errno : EIO;
    if (!error)
        return;
    std::fprintf(stderr, "trebuzna: cannot write the answer: %s\n", std::strerror(error));
    std::_Exit(EXIT_FAILURE);
}

// The answer as a terminal outside UTF-8 reads it (Qt writes UTF-8 whatever the
// locale): in the locale's own encoding, each letter it lacks written without its
// marks ("š" as "s"), or as "?" where even that fails.
class InLocaleEncoding {
public:
    explicit InLocaleEncoding(iconv_t converter) : converter(converter) {}

    static ssize_t write(void* cookie, const char* data, size_t size)
    {
        auto& self = *static_cast<InLocaleEncoding*>(cookie);
        self.pending.append(data, size);
        // Whole characters only: a sequence cut by the buffer waits for its end.
        size_t whole = self.pending.size();
        for (size_t back = 1; back <= 3 && back <= self.pending.size(); ++back) {
            const auto byte = static_cast<unsigned char>(self.pending[self.pending.size() - back]);
            if ((byte & 0xC0) == 0xC0) { // a lead byte: is its sequence complete?
                const size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : 2;
                if (back < length)
                    whole = self.pending.size() - back;
                break;
            }
            if ((byte & 0x80) == 0)
                break;
        }
        const QString text = QString::fromUtf8(self.pending.data(), qsizetype(whole));
        self.pending.erase(0, whole);
        std::string out;
        for (qsizetype i = 0; i < text.size();) {
            const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
            const QString character = text.mid(i, length);
            i += length;
            if (!self.convert(character, out) && !self.convert(withoutMarks(character), out))
                out += '?';
        }
        for (size_t done = 0; done < out.size();) {
            const ssize_t written = ::write(STDOUT_FILENO, out.data() + done, out.size() - done);
            if (written < 0 && errno != EINTR)
                return -1;
            done += written > 0 ? size_t(written) : 0;
        }
        return ssize_t(size);
    }

private:
    static QString withoutMarks(const QString& character)
    {
        QString base = character.normalized(QString::NormalizationForm_D);
        base.removeIf([](QChar c) { return c.isMark(); });
        return base;
    }

    bool convert(const QString& character, std::string& out)
    {
        if (character.isEmpty())
            return false;
        QByteArray utf8 = character.toUtf8();
        char* in = utf8.data();
        size_t inLeft = size_t(utf8.size());
        char buffer[16];
        char* to = buffer;
        size_t toLeft = sizeof buffer;
        iconv(converter, nullptr, nullptr, nullptr, nullptr);
        if (iconv(converter, &in, &inLeft, &to, &toLeft) == size_t(-1)
            || iconv(converter, nullptr, nullptr, &to, &toLeft) == size_t(-1))
            return false;
        out.append(buffer, size_t(to - buffer));
        return true;
    }

    iconv_t converter;
    std::string pending;
};

// The encoding of the locale the environment names, whatever Qt has set since:
// Qt 6 moves a program outside UTF-8 to C.UTF-8.
std::string environmentEncoding()
{
    const locale_t asked = newlocale(LC_CTYPE_MASK, "", locale_t(nullptr));
    if (!asked)
        return "UTF-8";
    std::string encoding = nl_langinfo_l(CODESET, asked);
    freelocale(asked);
    return encoding;
}

void answerInLocaleEncoding()
{
    const std::string encoding = environmentEncoding();
    if (encoding == "UTF-8")
        return;
    const iconv_t converter = iconv_open(encoding.c_str(), "UTF-8");
    if (converter == iconv_t(-1))
        return;
    static InLocaleEncoding stream(converter);
    if (std::FILE* converted =
            fopencookie(&stream, "w", {nullptr, &InLocaleEncoding::write, nullptr, nullptr}))
        stdout = converted;
}

} // namespace

void guardStandardStreams()
{
    for (int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (fcntl(stream, F_GETFD) != -1 || errno != EBADF)
            continue;
        // The lowest free number: this one, since those before it are open.
        if (open("/dev/null", stream == STDIN_FILENO ? O_RDONLY : O_WRONLY) != stream)
            std::_Exit(EXIT_FAILURE);
        if (stream == STDOUT_FILENO)
            outputClosed = true;
    }
}

void refuseArguments(const QString& line)
{
    std::fprintf(stderr, "trebuzna: %s\n", qPrintable(line));
    std::exit(2);
}

// The name as typed: the usage line shows what to type again.
const char* programNamed(const char* started)
{
    return started;
}

const char* platformWithoutDisplay()
{
    return "offscreen";
}

void prepareTextAnswer()
{
    answerInLocaleEncoding();
    std::atexit(reportWriteError);
}
