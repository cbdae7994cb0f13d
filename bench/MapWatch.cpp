#include "MapWatch.h"

#include <poll.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace bench {

namespace {

using Clock = std::chrono::steady_clock;

template <typename T>
using XcbReply = std::unique_ptr<T, decltype(&std::free)>;

}  // namespace

MapWatch::MapWatch()
    : connection_(xcb_connect(nullptr, nullptr))
{
    if (xcb_connection_has_error(connection_) != 0)
        return;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    const xcb_void_cookie_t cookie =
        xcb_change_window_attributes_checked(connection_, screen->root, XCB_CW_EVENT_MASK, &mask);
    XcbReply<xcb_generic_error_t> error(xcb_request_check(connection_, cookie), &std::free);
    ok_ = error == nullptr;
}

MapWatch::~MapWatch()
{
    xcb_disconnect(connection_);
}

std::optional<MapWatch::Event> MapWatch::next(std::chrono::milliseconds timeout)
{
    const Clock::time_point deadline = Clock::now() + timeout;
    for (;;) {
        while (xcb_generic_event_t* raw = xcb_poll_for_event(connection_)) {
            XcbReply<xcb_generic_event_t> event(raw, &std::free);
            switch (event->response_type & 0x7F) {
            case XCB_MAP_NOTIFY:
                return Event{Change::Mapped, reinterpret_cast<xcb_map_notify_event_t*>(raw)->window};
            case XCB_UNMAP_NOTIFY:
                return Event{Change::Unmapped, reinterpret_cast<xcb_unmap_notify_event_t*>(raw)->window};
            default:
                break;
            }
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0 || xcb_connection_has_error(connection_) != 0)
            return std::nullopt;
        pollfd watched{xcb_get_file_descriptor(connection_), POLLIN, 0};
        ::poll(&watched, 1, static_cast<int>(left.count()));
    }
}

void MapWatch::settle(std::chrono::milliseconds quiet)
{
    while (next(quiet)) {
    }
}

std::string MapWatch::title(xcb_window_t window)
{
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(connection_, 0, window, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024);
    XcbReply<xcb_get_property_reply_t> reply(xcb_get_property_reply(connection_, cookie, nullptr), &std::free);
    if (!reply)
        return {};
    return std::string(static_cast<const char*>(xcb_get_property_value(reply.get())),
                       static_cast<std::size_t>(xcb_get_property_value_length(reply.get())));
}

}  // namespace bench
