/*
 * Works out from the start and end dates of a business's partners whether it turned into a sole
 * trade or a partnership in a period, and from which day. The two yes-or-no questions share one
 * headcount; when that is absent, both answer false. Nothing is kept between calls, and the search
 * for the date reads the partners for itself.
 */
#include <taxation/client/Directors.h>
#include <taxation/client/SoletraderToFromPartnership.h>

#include <algorithm>

namespace Dovu::BusinessRules::Taxation {
namespace {

constexpr int kFewestPartners = 2;

// Builds its own collection instead of asking the broker for the cached one. The handles returned
// keep the directors alive once that collection is gone.
std::vector<counted_ptr<CDirector>> ReadPartners(const KOMA_INT_REF& business) {
    CDirectorCollection partners(business);
    partners.EnsurePopulated();
    return partners.GetItems();
}

bool IsStarter(const CDirector& partner, long periodStart) {
    return periodStart != 0 && partner.GetDateStarted() != 0 && partner.GetDateStarted() >= periodStart;
}

// An end date of 0 lies below every real period end, so without the test for 0 a partner who has
// not left would count as a leaver.
bool IsLeaver(const CDirector& partner, long periodEnd) {
    return periodEnd != 0 && partner.GetDateEnded() != 0 && partner.GetDateEnded() <= periodEnd;
}

}  // namespace

CSoletraderToFromPartnership& CSoletraderToFromPartnership::Instance() {
    static CSoletraderToFromPartnership instance;
    return instance;
}

bool CSoletraderToFromPartnership::HasBecomeSoleTrader(const KOMA_INT_REF& business, long periodStart,
                                                       long periodEnd) const {
    const auto headcount = HeadcountAfterChange(business, periodStart, periodEnd);
    return headcount && *headcount < kFewestPartners;
}

bool CSoletraderToFromPartnership::HasBecomePartnership(const KOMA_INT_REF& business, long periodStart,
                                                        long periodEnd) const {
    const auto headcount = HeadcountAfterChange(business, periodStart, periodEnd);
    return headcount && *headcount >= kFewestPartners;
}

bool CSoletraderToFromPartnership::GetDateWhenBecamePartnership(const KOMA_INT_REF& business, long periodStart,
                                                                long periodEnd, long& date) const {
    const auto partners = ReadPartners(business);
    if (std::ssize(partners) < kFewestPartners) return false;

    // Stands for "no date found": any earlier start day replaces it in `std::min`.
    date = kLargestLong;
    for (const auto& partner : partners) {
        if (IsStarter(*partner, periodStart) && !IsLeaver(*partner, periodEnd)) {
            date = std::min(date, partner->GetDateStarted());
        }
    }
    return date != kLargestLong;
}

// Adds to the two counts, so the caller must set them to 0 first. One partner can raise both.
int CSoletraderToFromPartnership::readClient(const KOMA_INT_REF& business, long periodStart, long periodEnd,
                                             int& starters, int& leavers) const {
    const auto partners = ReadPartners(business);
    for (const auto& partner : partners) {
        if (IsStarter(*partner, periodStart)) ++starters;
        if (IsLeaver(*partner, periodEnd)) ++leavers;
    }
    return static_cast<int>(partners.size());
}

std::optional<int> CSoletraderToFromPartnership::HeadcountAfterChange(const KOMA_INT_REF& business, long periodStart,
                                                                      long periodEnd) const {
    int starters = 0, leavers = 0;
    const int involved = readClient(business, periodStart, periodEnd, starters, leavers);
    const int throughout = involved - starters - leavers;
    // Two involvements with one leaver and no starter give 1 throughout and a headcount of 1: a
    // sole trade. Three with one leaver give 2 throughout, and so no headcount.
    if (involved < kFewestPartners || throughout >= kFewestPartners) return std::nullopt;
    return involved - leavers + starters;
}

}  // namespace Dovu::BusinessRules::Taxation
