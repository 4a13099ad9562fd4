#pragma once
// Who may key scores: the station PIN, the sessions it opens and the lockout of an address that
// guesses. Safe to call from any thread.

#include <chrono>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace scoralis {

// 128 random bits from the system, as 32 hex digits.
std::string randomToken();
// Six random decimal digits.
std::string randomPin();
// Compares a secret with a guess in time that does not depend on where they first differ.
bool sameSecret(std::string_view secret, std::string_view guess);

inline constexpr int kPinAttempts = 5;
inline constexpr std::chrono::seconds kLockout{30};

struct StationSession {
    std::string station;  // the name the station gave
    std::string csrf;     // the token every form of a browser station carries
};

class StationAccess {
  public:
    using Clock = std::chrono::steady_clock;

    explicit StationAccess(std::string pin) : pin_(std::move(pin)) {}

    enum class Login { Granted, WrongPin, LockedOut };
    struct LoginResult {
        Login outcome = Login::WrongPin;
        std::string token;  // when granted
        std::string csrf;
    };
    // After kPinAttempts wrong PINs from one address, every attempt from it is locked out for
    // kLockout, the right PIN too.
    LoginResult login(const std::string& address, std::string_view pin, std::string station,
                      Clock::time_point now = Clock::now());
    std::optional<StationSession> session(std::string_view token) const;
    // Seconds until the address may try again; 0 when it is not locked out.
    int64_t lockedForSeconds(const std::string& address,
                             Clock::time_point now = Clock::now()) const;

  private:
    struct Attempts {
        int wrong = 0;
        Clock::time_point lockedUntil{};
    };

    const std::string pin_;
    mutable std::mutex mutex_;
    std::map<std::string, Attempts> attempts_;
    std::map<std::string, StationSession, std::less<>> sessions_;
};

}  // namespace scoralis
