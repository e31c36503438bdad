#include "platform/window_manager.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <thread>

#include <xcb/xcb.h>

namespace platform {

namespace {

xcb_connection_t* x_connection() {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->connection() : nullptr;
}

template <typename Reply>
using ReplyPointer = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply>
ReplyPointer<Reply> owned(Reply* reply) {
  return {reply, &std::free};
}

xcb_atom_t atom(xcb_connection_t* c, std::string_view name) {
  auto reply = owned(
      xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(name.size()), name.data()), nullptr));
  return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

// The window's _NET_FRAME_EXTENTS (left, right, top, bottom), once the manager has set it.
std::optional<FrameExtents> read_frame_extents(xcb_connection_t* c, xcb_window_t window, xcb_atom_t extents) {
  auto reply = owned(xcb_get_property_reply(c, xcb_get_property(c, 0, window, extents, XCB_ATOM_CARDINAL, 0, 4), nullptr));
  if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 16) return std::nullopt;
  const auto* v = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
  return FrameExtents{static_cast<int>(v[0]), static_cast<int>(v[1]), static_cast<int>(v[2]), static_cast<int>(v[3])};
}

// Whether the running window manager says it answers a request of this kind.
bool manager_supports(xcb_connection_t* c, xcb_window_t root, xcb_atom_t request) {
  const xcb_atom_t supported = atom(c, "_NET_SUPPORTED");
  if (supported == XCB_ATOM_NONE) return false;
  auto reply = owned(xcb_get_property_reply(c, xcb_get_property(c, 0, root, supported, XCB_ATOM_ATOM, 0, 4096), nullptr));
  if (!reply || reply->format != 32) return false;
  const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
  const int count = xcb_get_property_value_length(reply.get()) / 4;
  return std::find(atoms, atoms + count, request) != atoms + count;
}

}  // namespace

// The Motif hints that X window managers read: the toolkit leaves the window menu and, with
// no button asked for, every button to the manager's taste.
void ask_for_title_bar(QWidget& w) {
  xcb_connection_t* c = x_connection();
  if (!c) return;
  enum : std::uint32_t { functions_given = 1, decorations_given = 2 };
  enum : std::uint32_t { resize = 2, move = 4, minimize = 8, maximize = 16, close = 32 };
  enum : std::uint32_t { border = 2, resize_handles = 4, title = 8, menu = 16, minimize_box = 32, maximize_box = 64 };
  const Qt::WindowFlags flags = w.windowFlags();
  const bool fixed = w.minimumSize() == w.maximumSize();
  std::uint32_t hints[5] = {functions_given | decorations_given, move, border | title, 0, 0};
  if (!fixed) {
    hints[1] |= resize;
    hints[2] |= resize_handles;
  }
  if (flags & Qt::WindowSystemMenuHint) hints[2] |= menu;
  if (flags & Qt::WindowMinimizeButtonHint) {
    hints[1] |= minimize;
    hints[2] |= minimize_box;
  }
  if ((flags & Qt::WindowMaximizeButtonHint) && !fixed) {
    hints[1] |= maximize;
    hints[2] |= maximize_box;
  }
  if (flags & Qt::WindowCloseButtonHint) hints[1] |= close;
  const xcb_atom_t motif = atom(c, "_MOTIF_WM_HINTS");
  if (motif == XCB_ATOM_NONE) return;
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(w.winId()), motif, motif, 32, 5, hints);
}

std::optional<FrameExtents> request_frame_extents(QWidget& w) {
  xcb_connection_t* c = x_connection();
  if (!c) {
    // Platforms without a window manager to ask (the offscreen one) know their frame.
    const QWindow* handle = w.windowHandle();
    if (!handle) return std::nullopt;
    const QMargins m = handle->frameMargins();
    return FrameExtents{m.left(), m.right(), m.top(), m.bottom()};
  }
  const auto window = static_cast<xcb_window_t>(w.winId());
  auto geometry = owned(xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr));
  if (!geometry) return std::nullopt;
  const xcb_atom_t request = atom(c, "_NET_REQUEST_FRAME_EXTENTS");
  const xcb_atom_t extents = atom(c, "_NET_FRAME_EXTENTS");
  if (request == XCB_ATOM_NONE || extents == XCB_ATOM_NONE || !manager_supports(c, geometry->root, request))
    return std::nullopt;

  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = window;
  message.type = request;
  xcb_send_event(c, 0, geometry->root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char*>(&message));
  xcb_flush(c);
  // The manager answers by setting the property on the still unmapped window; a manager that
  // claims the request and stays silent costs the start a fifth of a second at most.
  using clock = std::chrono::steady_clock;
  const auto give_up = clock::now() + std::chrono::milliseconds(200);
  for (;;) {
    if (auto e = read_frame_extents(c, window, extents)) return e;
    if (clock::now() >= give_up) return std::nullopt;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

}  // namespace platform
