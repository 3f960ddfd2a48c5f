/*
 * Builds the counted object that holds a period of account, either blank or filled from the
 * caller's dates and record number.
 */
#include <taxation/core/CurrentBusinessAccountPeriod.h>

namespace Dovu::BusinessRules::Taxation {

counted_ptr<CurrentBusinessAccountPeriod> CurrentBusinessAccountPeriod::Create(long startDate, long endDate,
                                                                               long periodRecNo) {
    const auto period = Create();
    period->m_startDate = startDate;
    period->m_endDate = endDate;
    period->m_periodRecNo = periodRecNo;
    // The values come from the caller and not from a read, so the flag has to be set by hand.
    period->SetPopulated(true);
    return period;
}

counted_ptr<CurrentBusinessAccountPeriod> CurrentBusinessAccountPeriod::Create() {
    return counted_ptr(new CurrentBusinessAccountPeriod);
}

}  // namespace Dovu::BusinessRules::Taxation
