#pragma once

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <chrono>
#include <optional>
#include <set>
#include <string>

namespace bench {

// Watches the X server for top-level windows being mapped, unmapped and drawn into: the
// server's own word that a window is on screen and shows a frame, whatever the program
// inside believes.
class MapWatch {
public:
    enum class Change { Mapped, Unmapped, Drawn };
    struct Event {
        Change change;
        xcb_window_t window;
    };

    // Connects to $DISPLAY; check ok() before use.
    MapWatch();
    ~MapWatch();
    MapWatch(const MapWatch&) = delete;
    MapWatch& operator=(const MapWatch&) = delete;

    [[nodiscard]] bool ok() const { return ok_; }
    // The next map, unmap or first drawing of a top-level window, or nothing when none comes in time.
    // A drawing is reported once per window, the first time anything reaches its contents.
    [[nodiscard]] std::optional<Event> next(std::chrono::milliseconds timeout);
    // Waits for quiet, dropping what arrives until then.
    void settle(std::chrono::milliseconds quiet);
    [[nodiscard]] std::string title(xcb_window_t window);

private:
    [[nodiscard]] std::optional<Event> translate(const xcb_generic_event_t& event);

    xcb_connection_t* connection_ = nullptr;
    std::uint8_t damageEventBase_ = 0;
    std::set<xcb_window_t> watchedForDrawing_;
    bool ok_ = false;
};

}  // namespace bench
