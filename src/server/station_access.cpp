/*
 * Keeps, in memory and behind one mutex, the wrong-PIN counts by address and the open sessions by
 * token. A login passes the lockout check, then the PIN comparison; success forgets the address's
 * failures and files a session under a fresh random token. Later requests bring that token to
 * session(), which returns a copy, so a caller holds nothing inside the map once the lock is gone.
 */
#include "server/station_access.h"

#include <sys/random.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace scoralis {

namespace {

// getrandom may deliver fewer bytes than asked or be interrupted by a signal, so the loop goes on
// from what it has until the buffer is full.
void randomBytes(unsigned char* out, size_t size) {
    size_t done = 0;
    while (done < size) {
        const ssize_t got = ::getrandom(out + done, size - done, 0);
        if (got > 0)
            done += static_cast<size_t>(got);
        else if (errno != EINTR)
            std::abort();  // no randomness: no token may be made
    }
}

// Bounds on what strangers can make the server remember.
constexpr size_t kMostAddresses = 4096;
constexpr size_t kMostSessions = 4096;

}  // namespace

std::string randomToken() {
    unsigned char bytes[16];
    randomBytes(bytes, sizeof bytes);
    std::string hex;
    char digits[3];
    for (unsigned char b : bytes) {
        std::snprintf(digits, sizeof digits, "%02x", b);
        hex += digits;
    }
    return hex;
}

// Bytes 250 to 255 are drawn again: 247 gives the digit 7, 253 gives nothing.
std::string randomPin() {
    std::string pin;
    while (pin.size() < 6) {
        unsigned char b = 0;
        randomBytes(&b, 1);
        if (b < 250)  // 250 = 25 * 10: no digit more likely than another
            pin += static_cast<char>('0' + b % 10);
    }
    return pin;
}

bool sameSecret(std::string_view secret, std::string_view guess) {
    // Every byte of the guess is looked at, whatever matched before it.
    unsigned char diff = secret.size() == guess.size() ? 0 : 1;
    // The modulo keeps the index inside a secret shorter than the guess; the length mismatch has
    // already set diff. An empty secret matches nothing, not even an empty guess.
    for (size_t i = 0; i < guess.size(); ++i) {
        const unsigned char s =
            secret.empty() ? 0 : static_cast<unsigned char>(secret[i % secret.size()]);
        diff |= static_cast<unsigned char>(s ^ static_cast<unsigned char>(guess[i]));
    }
    return diff == 0 && !secret.empty();
}

StationAccess::LoginResult StationAccess::login(const std::string& address, std::string_view pin,
                                                std::string station, Clock::time_point now) {
    std::lock_guard lock(mutex_);
    if (attempts_.size() >= kMostAddresses) {
        for (auto it = attempts_.begin(); it != attempts_.end();)
            it = it->second.lockedUntil <= now ? attempts_.erase(it) : std::next(it);
    }
    Attempts& attempts = attempts_[address];
    // Tested before the PIN, so the answer to a locked address does not depend on its guess.
    if (attempts.lockedUntil > now)
        return {Login::LockedOut, {}, {}};
    if (!sameSecret(pin_, pin)) {
        // The fifth wrong PIN starts the lockout but is itself still answered WrongPin; clearing
        // the count gives five fresh tries afterwards.
        if (++attempts.wrong >= kPinAttempts) {
            attempts.wrong = 0;
            attempts.lockedUntil = now + kLockout;
        }
        return {Login::WrongPin, {}, {}};
    }
    attempts_.erase(address);
    if (sessions_.size() >= kMostSessions)
        sessions_.erase(sessions_.begin());  // a random token: the one dropped is anyone's
    LoginResult result{Login::Granted, randomToken(), randomToken()};
    sessions_[result.token] = StationSession{std::move(station), result.csrf};
    return result;
}

std::optional<StationSession> StationAccess::session(std::string_view token) const {
    if (token.size() != 32)
        return std::nullopt;
    std::lock_guard lock(mutex_);
    const auto it = sessions_.find(token);
    if (it == sessions_.end())
        return std::nullopt;
    return it->second;
}

int64_t StationAccess::lockedForSeconds(const std::string& address, Clock::time_point now) const {
    std::lock_guard lock(mutex_);
    const auto it = attempts_.find(address);
    if (it == attempts_.end() || it->second.lockedUntil <= now)
        return 0;
    // Rounded up: 29.2 seconds left is reported as 30, so waiting the time told is enough.
    return std::chrono::ceil<std::chrono::seconds>(it->second.lockedUntil - now).count();
}

}  // namespace scoralis
