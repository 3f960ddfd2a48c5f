#pragma once

#include <taxation/platform/Date.h>
#include <taxation/platform/Identifiers.h>

namespace Dovu::BusinessRules::Taxation {

/// Whether expenditure on the day falls in the chargeable period in which the client's trade was
/// permanently discontinued, which has no first-year allowance and no AIA (CAA 2001 s46(2) and s38B,
/// general exclusion 1). Within corporation tax that period is the CTAP of the period of account that
/// ends with the trade; within income tax, the period of account. False where the client has no date on
/// which trade ceased.
bool IsInTheChargeablePeriodOfCessation(const KOMA_INT_REF& client, int companyType, long periodRecNo,
                                        const qdt_DATE_VALUE& day);

}  // namespace Dovu::BusinessRules::Taxation
