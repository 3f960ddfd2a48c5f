/*
 * Answers a key with an amount, a percentage or a whole number of the law, through switches whose
 * cases the table macros generate; a key without a case falls through to 0.
 */
#include <taxation/legislation/LegislationValues.h>

namespace Dovu::BusinessRules::Taxation {

// The number goes unused, since the enumerator itself is the case label.
#define VALUE_CASE(name, number, value) \
    case name:                          \
        return value;

counted_ptr<CBusinessTaxLegislationValues> CBusinessTaxLegislationValues::Create() {
    return counted_ptr(new CBusinessTaxLegislationValues);
}

double CBusinessTaxLegislationValues::GetValue(MoneyId id) {
    switch (id) { DOVU_LEGISLATION_MONEY(VALUE_CASE) }
    return 0;
}

double CBusinessTaxLegislationValues::GetPercentage(PercentageId id) {
    switch (id) { DOVU_LEGISLATION_PERCENTAGES(VALUE_CASE) }
    return 0;
}

int CBusinessTaxLegislationValues::GetNumber(NumberId id) {
    switch (id) { DOVU_LEGISLATION_NUMBERS(VALUE_CASE) }
    return 0;
}

}  // namespace Dovu::BusinessRules::Taxation
