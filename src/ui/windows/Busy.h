#pragma once

#include <functional>
#include <optional>

namespace zeb::ui {

/// The busy pointer, for as long as it lives. Let it go before a window is shown.
class BusyPointer {
public:
    BusyPointer();
    ~BusyPointer();
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
};

namespace detail {
void runOnWorker(const std::function<void()>& work);
}

/// Runs long work on another thread and waits for it under the busy pointer: windows stay painted and
/// timers fire, but the user's input waits. Returns what the work returns and throws what it throws.
/// The work touches no widget or model, and nothing else may use its bank meanwhile.
template <typename Work>
auto whileBusy(Work work)
{
    if constexpr (std::is_void_v<decltype(work())>) {
        detail::runOnWorker(work);
    } else {
        std::optional<decltype(work())> result;
        detail::runOnWorker([&] { result.emplace(work()); });
        return std::move(*result);
    }
}

} // namespace zeb::ui
