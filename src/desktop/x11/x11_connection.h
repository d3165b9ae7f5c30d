// SPDX-License-Identifier: MIT
#pragma once

#include <QGuiApplication>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>

// The X server's connection, or none on other platforms (the interface exists on
// every platform of a Qt built with X11).
inline xcb_connection_t* x11Connection()
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// The atom of that name, made where the server has none yet; asked of the server
// once a run (a program has one connection, and atoms last as long as the server).
inline xcb_atom_t x11Atom(xcb_connection_t* connection, const char* name)
{
    static std::map<std::string, xcb_atom_t, std::less<>> kept;
    if (const auto known = kept.find(name); known != kept.end())
        return known->second;
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr),
        &std::free);
    if (!reply)
        return XCB_ATOM_NONE;
    kept.emplace(name, reply->atom);
    return reply->atom;
}
