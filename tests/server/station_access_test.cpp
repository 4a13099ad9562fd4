/*
 * Checks how stations prove who they are: comparing secrets, drawing random tokens and PINs, and
 * logging in with a lockout per address. A login takes an address, a PIN, a station name and the
 * current time, and a granted one yields a token that finds the session again. Because the time is
 * passed in, the lockout is tested without waiting. The lockout test runs on one StationAccess, so
 * its logins build on each other and their order matters.
 */
#include "server/station_access.h"

#include <gtest/gtest.h>

#include <set>

namespace scoralis {
namespace {

// Two empty secrets do not match, so an empty guess gets nowhere even where no secret is set. The
// pair "ab" and "abab" would pass a comparison that starts the shorter text over at its end.
TEST(StationAccess, SameSecretOnlyForTheWholeSecret) {
    const struct {
        const char* secret;
        const char* guess;
        bool same;
    } cases[] = {
        {"482913", "482913", true},   {"482913", "482914", false}, {"482913", "48291", false},
        {"482913", "4829130", false}, {"482913", "", false},       {"", "", false},
        {"482913", "182913", false},  {"ab", "abab", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sameSecret(c.secret, c.guess), c.same) << c.secret << " / " << c.guess;
}

TEST(StationAccess, TokensAndPinsAreRandomAndShapedRight) {
    std::set<std::string> tokens;
    for (int i = 0; i < 200; ++i) {
        const std::string token = randomToken();
        ASSERT_EQ(token.size(), 32u);
        ASSERT_EQ(token.find_first_not_of("0123456789abcdef"), std::string::npos);
        // The set drops duplicates, so 200 entries at the end mean no token came twice. PINs are
        // not held to this: among a million, 200 draws repeat one about one time in fifty.
        tokens.insert(token);
        const std::string pin = randomPin();
        ASSERT_EQ(pin.size(), 6u);
        ASSERT_EQ(pin.find_first_not_of("0123456789"), std::string::npos);
    }
    EXPECT_EQ(tokens.size(), 200u);
}

TEST(StationAccess, FiveWrongPinsLockTheAddressOutForThirtySeconds) {
    StationAccess access("482913");
    using Login = StationAccess::Login;
    const auto t0 = StationAccess::Clock::now();
    // The fifth wrong PIN is still answered as wrong; the lock shows from the next try on, even
    // for the right PIN.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(access.login("10.0.0.7", "111111", "x", t0).outcome, Login::WrongPin) << i;
    EXPECT_EQ(access.login("10.0.0.7", "482913", "x", t0).outcome, Login::LockedOut);
    EXPECT_EQ(access.lockedForSeconds("10.0.0.7", t0), 30);
    // Another address is not locked out; the locked one is again after 30 seconds.
    EXPECT_EQ(access.login("10.0.0.8", "482913", "x", t0).outcome, Login::Granted);
    // The lock's end is exclusive: one millisecond before it the right PIN is refused, at exactly
    // t0 + kLockout it is granted.
    const auto later = t0 + kLockout - std::chrono::milliseconds(1);
    EXPECT_EQ(access.login("10.0.0.7", "482913", "x", later).outcome, Login::LockedOut);
    const auto after = t0 + kLockout;
    const auto granted = access.login("10.0.0.7", "482913", "Table 2", after);
    ASSERT_EQ(granted.outcome, Login::Granted);
    const auto session = access.session(granted.token);
    ASSERT_TRUE(session);
    EXPECT_EQ(session->station, "Table 2");
    EXPECT_EQ(session->csrf.size(), 32u);
    EXPECT_NE(session->csrf, granted.token);
    // A right PIN starts the count again: four wrong ones do not lock.
    for (int i = 0; i < 4; ++i)
        access.login("10.0.0.7", "0", "x", after);
    // Had the earlier failures still counted, these four would have brought the address past five.
    EXPECT_EQ(access.login("10.0.0.7", "482913", "x", after).outcome, Login::Granted);
    EXPECT_FALSE(access.session(""));
    EXPECT_FALSE(access.session(granted.token.substr(1)));
    EXPECT_FALSE(access.session(std::string(32, '0')));
}

}  // namespace
}  // namespace scoralis
