/*
 * Reads and writes the size of a business, kept as a one-letter code in a field of the period's
 * record. All reads go through `StoredSize`, which turns the code into a `BusinessSize`; the two
 * business objects let its exception pass, while the `CBusinessTaxLegislation` methods wrap it in
 * `GuardedRead`.
 */
#include <taxation/legislation/BusinessSize.h>
#include <taxation/legislation/BusinessTaxLegislation.h>
#include <taxation/platform/AccountingPeriods.h>
#include <taxation/platform/VariableData.h>

#include <iterator>
#include <memory>
#include <string_view>

namespace Dovu::BusinessRules::Taxation {
namespace {

constexpr long kBusinessSizeField = 1999;

/// The stored code of each `BusinessSize`.
constexpr const char* kCodes[] = {"E", "S", "M", "L", "E"};

/// Throws `StorageError` when the read fails.
BusinessSize StoredSize(unsigned long periodRecNo) {
    FVARDATA field;
    // Releases the field on every way out, including an exception from the read.
    const std::unique_ptr<FVARDATA, decltype(&vdx_FVARDATA_zap)> release(&field, vdx_FVARDATA_zap);
    if (vdx_data_get(1, kBusinessSizeField, periodRecNo, 1, 1, &field, 0) != 1) return BUSINESS_SIZE_NOT_RECORDED;

    // "E" stands in `kCodes` at both 0 and 4, so only the three codes with a single meaning are
    // searched for: "M" gives 2, and "E" or an unknown code falls through to "other".
    for (const BusinessSize size : {BUSINESS_SIZE_SMALL, BUSINESS_SIZE_MEDIUM, BUSINESS_SIZE_LARGE}) {
        if (std::string_view(field.text) == kCodes[size]) return size;
    }
    return BUSINESS_SIZE_OTHER;
}

}  // namespace

counted_ptr<CBusinessSizeForPeriod> CBusinessSizeForPeriod::Create(long periodRecNo) {
    return counted_ptr(new CBusinessSizeForPeriod(periodRecNo));
}

bool CBusinessSizeForPeriod::Populate() {
    m_size = StoredSize(static_cast<unsigned long>(m_periodRecNo));
    return true;
}

counted_ptr<CBusinessSize> CBusinessSize::Create(unsigned long periodRecNo) {
    return counted_ptr(new CBusinessSize(periodRecNo));
}

void CBusinessSize::Clear() {
    m_size = BUSINESS_SIZE_NOT_RECORDED;
    SetPopulated(false);
}

bool CBusinessSize::Populate() {
    const BusinessSize stored = StoredSize(m_periodRecNo);
    if (stored == BUSINESS_SIZE_NOT_RECORDED || stored == BUSINESS_SIZE_OTHER) return false;
    m_size = stored;
    return true;
}

bool CBusinessSize::Persist() {
    // `SetBusinessSize` accepts any number, so the range is checked before it indexes `kCodes`: 0
    // to 4 pass, 5 or -1 is refused.
    if (m_size < 0 || m_size >= std::ssize(kCodes)) return false;
    return vdx_data_put_upper(1, kBusinessSizeField, m_periodRecNo, kCodes[m_size], 0) == 1;
}

BusinessSize CBusinessTaxLegislation::ReadBusinessSize(unsigned long periodRecNo) const {
    // A failed read leaves this value in place, since the assignment is then never reached.
    BusinessSize size = BUSINESS_SIZE_NOT_RECORDED;
    GuardedRead([&] {
        size = StoredSize(periodRecNo);
        return true;
    });
    return size;
}

BusinessSize CBusinessTaxLegislation::ReadBusinessSizeForClientAndDate(unsigned long clientId, long date) const {
    qper_BAP period;
    const bool found =
        GuardedRead([&] { return qper_BAP_FCB().find_for_date(clientId, date, false, kAnnualPeriod, period); });
    return found ? ReadBusinessSize(period.BAP()) : BUSINESS_SIZE_NOT_RECORDED;
}

}  // namespace Dovu::BusinessRules::Taxation
