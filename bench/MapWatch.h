#pragma once

#include <xcb/xcb.h>

#include <chrono>
#include <optional>
#include <string>

namespace bench {

// Watches the X server for top-level windows being mapped or unmapped: the server's own
// word that a window is on screen, whatever the program inside believes.
class MapWatch {
public:
    enum class Change { Mapped, Unmapped };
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
    // The next map or unmap of a top-level window, or nothing when none comes in time.
    [[nodiscard]] std::optional<Event> next(std::chrono::milliseconds timeout);
    // Waits for quiet, dropping what arrives until then.
    void settle(std::chrono::milliseconds quiet);
    [[nodiscard]] std::string title(xcb_window_t window);

private:
    xcb_connection_t* connection_ = nullptr;
    bool ok_ = false;
};

}  // namespace bench
