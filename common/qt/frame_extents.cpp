#include "common/qt/frame_extents.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QThread>
#include <QWidget>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>

namespace tobrek::qt {

namespace {

// A window manager that answers does so within a few milliseconds; one
// that does not should not hold the start up for long.
constexpr auto kAnswerTime = std::chrono::milliseconds(200);

xcb_atom_t Atom(xcb_connection_t* connection, std::string_view name) {
  const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(connection, 0, uint16_t(name.size()), name.data());
  std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
      xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
  return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// True when the running window manager lists `atom` among the hints it supports.
bool Supported(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t atom) {
  const xcb_atom_t supported = Atom(connection, "_NET_SUPPORTED");
  const xcb_get_property_cookie_t cookie = xcb_get_property(connection, 0, root, supported, XCB_ATOM_ATOM, 0, 4096);
  std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
      xcb_get_property_reply(connection, cookie, nullptr), &std::free);
  if (!reply || reply->format != 32) return false;
  const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
  const int count = xcb_get_property_value_length(reply.get()) / int(sizeof(xcb_atom_t));
  for (int i = 0; i < count; ++i)
    if (atoms[i] == atom) return true;
  return false;
}

// The window's _NET_FRAME_EXTENTS (left, right, top, bottom), once set.
std::optional<QMargins> FrameExtents(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t extents) {
  const xcb_get_property_cookie_t cookie = xcb_get_property(connection, 0, window, extents, XCB_ATOM_CARDINAL, 0, 4);
  std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
      xcb_get_property_reply(connection, cookie, nullptr), &std::free);
  if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 16) return std::nullopt;
  const auto* value = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
  return QMargins(int(value[0]), int(value[2]), int(value[1]), int(value[3]));
}

}  // namespace

std::optional<QMargins> RequestFrameExtents(QWidget& window) {
  auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  if (x11 == nullptr || x11->connection() == nullptr) return std::nullopt;
  xcb_connection_t* connection = x11->connection();
  const auto id = static_cast<xcb_window_t>(window.winId());
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
  if (screen == nullptr) return std::nullopt;

  const xcb_atom_t request = Atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
  const xcb_atom_t extents = Atom(connection, "_NET_FRAME_EXTENTS");
  if (request == XCB_ATOM_NONE || extents == XCB_ATOM_NONE) return std::nullopt;
  // No window manager, or one without the request: no frame to allow for
  // now; the window learns its frame once shown.
  if (!Supported(connection, screen->root, request)) return std::nullopt;

  xcb_client_message_event_t message;
  std::memset(&message, 0, sizeof message);
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = id;
  message.type = request;
  xcb_send_event(connection, 0, screen->root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char*>(&message));
  xcb_flush(connection);

  const auto deadline = std::chrono::steady_clock::now() + kAnswerTime;
  do {
    if (const std::optional<QMargins> margins = FrameExtents(connection, id, extents)) {
      // The window manager counts device pixels.
      const qreal ratio = window.devicePixelRatioF();
      return QMargins(qRound(margins->left() / ratio), qRound(margins->top() / ratio), qRound(margins->right() / ratio),
                      qRound(margins->bottom() / ratio));
    }
    QThread::msleep(2);
  } while (std::chrono::steady_clock::now() < deadline);
  return std::nullopt;
}

}  // namespace tobrek::qt
