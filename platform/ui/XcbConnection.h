// The X server connection Qt's xcb platform holds, for the few window
// properties and requests Qt has no call for. Empty on other platforms.
#pragma once
#include <QGuiApplication>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#if defined(JYX_HAVE_XCB) && QT_CONFIG(xcb)
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#define JYX_SET_X_PROPERTIES 1

namespace platform {

// The connection, or null when the program does not run on an X server.
inline xcb_connection_t* XcbConnection() {
  auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 ? x11->connection() : nullptr;
}

// The atom of a name (XCB_ATOM_NONE when the server gives none).
inline xcb_atom_t XcbAtom(xcb_connection_t* c, const char* name) {
  xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(strlen(name)), name), nullptr);
  const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
  free(r);
  return a;
}

}  // namespace platform
#endif
