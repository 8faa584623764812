/*
 * Carries requests out to the backend and calls in to game objects. Outgoing requests run inside
 * PlatformGuard, which turns exceptions into log entries. Incoming calls gather in a locked queue
 * that PlatformService empties on each tick, finding the target by name and sending it the
 * message. The queue is shared with posting threads and may outlive the service, which closes it
 * on destruction.
 */
#include "engine/platform/Platform.h"

#include <chrono>
#include <ctime>
#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

namespace detail {
bool PlatformGuard(const std::string& what, const std::function<void()>& request) {
    try {
        // Local to the try block, so it has been destroyed by the time a handler below logs.
        CallbackScope guard;
        request();
        return true;
    } catch (const std::exception& e) {
        Log::Error("Platform request " + what + " failed: " + e.what());
    } catch (...) {
        Log::Error("Platform request " + what + " failed: unknown exception");
    }
    return false;
}
}  // namespace detail

// ---------------------------------------------------------------- queue

bool PlatformCallQueue::Post(std::string objectName, std::string method, std::string argument) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Checked under the lock that Close takes, so a post either comes before closing and is
    // cleared by it, or is refused.
    if (closed_) return false;
    calls_.push_back(PlatformCallIn{std::move(objectName), std::move(method), std::move(argument)});
    return true;
}

size_t PlatformCallQueue::PendingCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return calls_.size();
}

// Empties the queue in one locked step and hands over the calls, so delivery runs without the lock
// and a called method can post again without deadlock.
std::vector<PlatformCallIn> PlatformCallQueue::TakeAll() {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<PlatformCallIn> out(std::make_move_iterator(calls_.begin()), std::make_move_iterator(calls_.end()));
    calls_.clear();
    return out;
}

void PlatformCallQueue::Close() {
    std::lock_guard<std::mutex> lock(mutex_);
    closed_ = true;
    calls_.clear();
}

// ---------------------------------------------------------------- service

PlatformService::PlatformService() : backend_(std::make_unique<RecordingPlatformBackend>()) {
    Engine::Get().AddSystem(Phase::Platform, this);
}

PlatformService::~PlatformService() {
    // Threads still holding the queue can go on calling Post after this; they get false.
    queue_->Close();
    if (Engine::Exists()) Engine::Get().RemoveSystem(this);
}

void PlatformService::SetBackend(std::unique_ptr<PlatformBackend> backend) {
    // backend() dereferences the pointer unchecked, so a null must not replace the present one. A
    // successful change destroys the old backend, and references to it end there.
    if (!backend) {
        Log::Error("Platform backend not replaced: no backend given");
        return;
    }
    backend_ = std::move(backend);
}

void PlatformService::Tick(Phase) {
    // Calls posted during the delivery wait for the next frame.
    std::vector<PlatformCallIn> calls = queue_->TakeAll();
    for (const auto& call : calls) Deliver(call);
}

void PlatformService::Deliver(const PlatformCallIn& call) {
    // The name is looked up at delivery, not when posted, so an earlier call in the same batch can
    // affect which object is found.
    GameObject* target = GameObject::Find(call.objectName);
    if (!target) {
        Log::Warning("Platform call in refused: no active object named '" + call.objectName + "' (method '" +
                     call.method + "')");
        return;
    }
    if (!target->SendMessage(call.method, Value(call.argument), false))
        Log::Warning("Platform call in refused: '" + call.objectName + "' has no method '" + call.method + "'");
}

// ---------------------------------------------------------------- front

void Platform::OpenUrl(const std::string& url) {
    PlatformBackend& b = Backend();
    detail::PlatformGuard("OpenUrl", [&] { b.OpenUrl(url); });
}

void Platform::Share(const std::string& filePath, const std::string& subject, const std::string& text) {
    PlatformBackend& b = Backend();
    detail::PlatformGuard("Share", [&] { b.Share(filePath, subject, text); });
}

void Platform::Quit() {
    PlatformBackend& b = Backend();
    detail::PlatformGuard("Quit", [&] { b.Quit(); });
}

std::string Platform::ApplicationIdentifier() {
    PlatformBackend& b = Backend();
    std::string id;
    detail::PlatformGuard("ApplicationIdentifier", [&] { id = b.ApplicationIdentifier(); });
    return id;
}

LocalDateTime Platform::LocalNow() {
    LocalDateTime now;
    PlatformBackend& b = Backend();
    // A default-made value would not stand for the current time, so a failed request falls back to
    // the system clock.
    if (!detail::PlatformGuard("LocalNow", [&] { now = b.LocalNow(); })) now = LocalDateTime::Now();
    return now;
}

namespace {
// Days from 1 January 1900 to the date (proleptic Gregorian calendar).
long long DaysSince1900(int y, int m, int d) {
    // Days from the civil epoch 0000-03-01, shifted so that 1900-01-01 is day 0.
    auto days = [](long long year, long long month, long long day) {
        // Years are counted from March, which puts the leap day at the end; January and February
        // belong to the year before.
        year -= month <= 2;
        // Division truncates towards zero, so negative years are shifted to round down to their
        // 400-year era.
        const long long era = (year >= 0 ? year : year - 399) / 400;
        const long long yoe = year - era * 400;
        // Day of the March-based year from 0: 1 March gives 0 and 31 December gives 275 + 30 =
        // 305.
        const long long doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
        const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
        return era * 146097 + doe;
    };
    // Subtracting the same count for the base date cancels the epoch: 2 January 1900 gives 1 and 1
    // January 1970 gives 25567.
    return days(y, m, d) - days(1900, 1, 1);
}
}  // namespace

double LocalDateTime::MillisecondsSince1900() const {
    const double wholeDays = static_cast<double>(DaysSince1900(year, month, day));
    // Uses the fields as they stand, with no time zone applied: 2 January 1900, 01:00 and 0.5
    // seconds gives 86400000 + 3600000 + 500 = 90000500.
    return wholeDays * 86400000.0 + (hour * 3600.0 + minute * 60.0) * 1000.0 + second * 1000.0;
}

LocalDateTime LocalDateTime::Now() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t whole = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    // The _r form fills the caller's own struct, not a shared static one, so other threads cannot
    // overwrite it.
    localtime_r(&whole, &local);
    const auto sinceWhole = now - std::chrono::system_clock::from_time_t(whole);
    LocalDateTime t;
    t.year = local.tm_year + 1900;
    t.month = local.tm_mon + 1;
    t.day = local.tm_mday;
    t.hour = local.tm_hour;
    t.minute = local.tm_min;
    // time_t carries whole seconds here, so the remainder is added back: 42 seconds and a quarter
    // becomes 42.25.
    t.second = local.tm_sec + std::chrono::duration<double>(sinceWhole).count();
    return t;
}

std::string Platform::SystemLanguage() {
    PlatformBackend& b = Backend();
    std::string language;
    detail::PlatformGuard("SystemLanguage", [&] { language = b.SystemLanguage(); });
    return language;
}

}  // namespace engine
