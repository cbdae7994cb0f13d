/*
 * Connects to the X server and asks for substructure notices on the root window. It turns the raw
 * events for windows created under the root into mapped, unmapped and first-drawing events.
 * translate starts a DAMAGE watch on each created window and keeps the window in
 * watchedForDrawing_ until its first damage notice or its destruction, so Drawn comes once per
 * window. next drains queued events, then waits on the connection's descriptor until its deadline.
 * ok_ is true only when the connection, the DAMAGE version query and the root's event-mask change
 * all succeeded.
 */
#include "MapWatch.h"

#include <poll.h>

#include <cstdlib>
#include <memory>

namespace bench {

namespace {

using Clock = std::chrono::steady_clock;

// libxcb hands replies and events over as malloc'd memory the caller must free, so std::free is
// the deleter.
template <typename T> using XcbReply = std::unique_ptr<T, decltype(&std::free)>;

}  // namespace

MapWatch::MapWatch()
    : connection_(xcb_connect(nullptr, nullptr))
{
    // Each early return leaves ok_ false; the destructor still disconnects.
    if (xcb_connection_has_error(connection_) != 0)
        return;
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(connection_, &xcb_damage_id);
    if (damage == nullptr || damage->present == 0)
        return;
    // DAMAGE events arrive numbered from first_event, so a damage notice is first_event +
    // XCB_DAMAGE_NOTIFY.
    damageEventBase_ = damage->first_event;
    XcbReply<xcb_damage_query_version_reply_t> version(
        xcb_damage_query_version_reply(connection_, xcb_damage_query_version(connection_, 1, 1), nullptr), &std::free);
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    const xcb_void_cookie_t cookie =
        xcb_change_window_attributes_checked(connection_, screen->root, XCB_CW_EVENT_MASK, &mask);
    // The checked request makes the server's error come back here, synchronously; null means the
    // root's event mask was set.
    XcbReply<xcb_generic_error_t> error(xcb_request_check(connection_, cookie), &std::free);
    ok_ = version != nullptr && error == nullptr;
}

MapWatch::~MapWatch()
{
    xcb_disconnect(connection_);
}

// Drawing is watched from the window's creation, so that no frame can slip in before the watch.
std::optional<MapWatch::Event> MapWatch::translate(const xcb_generic_event_t& event)
{
    // The high bit marks events sent by another client; masking it treats those like the server's
    // own.
    const std::uint8_t type = event.response_type & 0x7F;
    if (type == XCB_CREATE_NOTIFY) {
        const xcb_window_t window = reinterpret_cast<const xcb_create_notify_event_t&>(event).window;
        // NON_EMPTY sends one notice when the damaged region first stops being empty; nothing
        // repairs it, so no further notices follow. The flush sends the request before the program
        // can draw.
        xcb_damage_create(connection_, xcb_generate_id(connection_), window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
        xcb_flush(connection_);
        watchedForDrawing_.insert(window);
    } else if (type == XCB_DESTROY_NOTIFY) {
        watchedForDrawing_.erase(reinterpret_cast<const xcb_destroy_notify_event_t&>(event).window);
    } else if (type == XCB_MAP_NOTIFY) {
        return Event{Change::Mapped, reinterpret_cast<const xcb_map_notify_event_t&>(event).window};
    } else if (type == XCB_UNMAP_NOTIFY) {
        return Event{Change::Unmapped, reinterpret_cast<const xcb_unmap_notify_event_t&>(event).window};
    } else if (type == damageEventBase_ + XCB_DAMAGE_NOTIFY) {
        const xcb_window_t window = reinterpret_cast<const xcb_damage_notify_event_t&>(event).drawable;
        // Only the first drawing counts; a window that is gone already has no damage to free.
        if (watchedForDrawing_.erase(window) != 0)
            return Event{Change::Drawn, window};
    }
    return std::nullopt;
}

std::optional<MapWatch::Event> MapWatch::next(std::chrono::milliseconds timeout)
{
    const Clock::time_point deadline = Clock::now() + timeout;
    for (;;) {
        while (xcb_generic_event_t* raw = xcb_poll_for_event(connection_)) {
            XcbReply<xcb_generic_event_t> event(raw, &std::free);
            if (const std::optional<Event> change = translate(*event))
                return change;
        }
        // Truncated to whole milliseconds: with 0.7 ms left the count is 0 and the wait ends.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0 || xcb_connection_has_error(connection_) != 0)
            return std::nullopt;
        // poll's result is ignored because the loop checks the queue and the deadline again either
        // way.
        pollfd watched{xcb_get_file_descriptor(connection_), POLLIN, 0};
        ::poll(&watched, 1, static_cast<int>(left.count()));
    }
}

void MapWatch::settle(std::chrono::milliseconds quiet)
{
    // Ends after a whole quiet period with nothing reportable; creations and destructions, which
    // next handles without returning, do not count as activity.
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
