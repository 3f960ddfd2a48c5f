/*
 * Reads, writes and computes on the business-tax figures of one trade. `GetVariant` picks the
 * record type from the key, and its pair of member functions passes a fresh record of that type to
 * `ReadFrom` or `WriteTo`, which do the shared work. The pool calculations use only the figures
 * now in memory and store nothing, so a caller that wants a result kept must set it and then
 * persist.
 */
#include <taxation/corptax/PeriodData.h>
#include <taxation/platform/Amounts.h>
#include <taxation/platform/Transaction.h>

namespace Dovu::BusinessRules::Taxation {
namespace {

constexpr char kBlank = ' ';
constexpr char kYes = 'Y';

bool IsUnsplit(double additions, double assignedToYears) {
    // Only the sum over the years is tested. Additions of 500 with 0, 0 and 0 assigned count as
    // unsplit; with 200, 0 and 0 they do not, and neither do additions of 0.
    return IsZero(assignedToYears) && !IsZero(additions);
}

}  // namespace

CPeriodData::CPeriodData(long periodRecNo, CTAPNo ctap, long multipleTradeID, bool onlyOneCTAP)
    : m_ctap(ctap), m_periodRecNo(periodRecNo), m_multipleTradeID(multipleTradeID), m_onlyOneCTAP(onlyOneCTAP) {
    ClearFields(kBlank);
    // These two become blank only with the first Clear.
    m_Gp_balca = m_Mp_balca = '\0';
}

counted_ptr<CPeriodData> CPeriodData::Create(long periodRecNo, CTAPNo ctap, long multipleTradeID, bool onlyOneCTAP) {
    return counted_ptr(new CPeriodData(periodRecNo, ctap, multipleTradeID, onlyOneCTAP));
}

counted_ptr<CPeriodData> CPeriodData::Clone() const {
    const counted_ptr clone(new CPeriodData(*this));
    clone->SetPopulated(false);
    return clone;
}

void CPeriodData::Copy(const counted_ptr<CPeriodData>& other) {
    if (!other) return;
    CopyFields(*other);
    m_periodRecNo = other->m_periodRecNo;
    m_recordType = other->m_recordType;
}

double CPeriodData::CalculateGPoolWDVCarriedForwards() const {
    // Additions that qualify for an allowance enter the pool in full and the allowance claimed is
    // then taken off, so 5,000 of AIA additions with 5,000 of AIA claimed leave the balance
    // unchanged, and with 3,000 claimed they add 2,000.
    return CarriedForward(m_Gp_wdv_bf + m_Gp_add - m_Gp_disp - m_Gp_write_off_small_pool_value - m_Gp_wda +
                          m_Gp_add_fya + m_Gp_add_fya40 + m_Gp_add_fya100 + m_Gp_add_aia - m_Gp_fya - m_Gp_fya40 -
                          m_Gp_fya100 - m_Gp_aia);
}

double CPeriodData::CalculateSPoolWDVCarriedForwards() const {
    return CarriedForward(m_Sp_wdv_bf + m_Sp_fromLLP + m_Sp_add - m_Sp_disp - m_Sp_write_off_small_pool_value -
                          m_Sp_wda + m_Sp_add_fya100 + m_Sp_add_aia - m_Sp_fya100 - m_Sp_aia + m_Sp_add_fya50 -
                          m_Sp_fya50 + m_Sp_add_fullexpfya50 - m_Sp_fullexpfya50);
}

double CPeriodData::CalculateMPoolWDVCarriedForwards() const {
    return CarriedForward(m_Mp_wdv_bf + m_Mp_add - m_Mp_disp - m_Mp_wda);
}

double CPeriodData::CarriedForward(double balance) const {
    // With 1,000 brought forward, 200 added and 300 disposed of, a balance of 900 is carried
    // forward. A disposal of 1,500 would make it -300, which becomes 0, as does any balance in the
    // last year.
    return m_Last_yr == kYes || IsNegative(balance) ? 0 : balance;
}

bool CPeriodData::IsGeneralPoolAIAInvalid() const {
    return IsUnsplit(m_Gp_add_aia, m_Gp_add_aia_fy1 + m_Gp_add_aia_fy2 + m_Gp_add_aia_fy3);
}

bool CPeriodData::IsSpecialPoolAIAInvalid() const {
    return IsUnsplit(m_Sp_add_aia, m_Sp_add_aia_fy1 + m_Sp_add_aia_fy2 + m_Sp_add_aia_fy3);
}

void CPeriodData::Clear() {
    ClearFields(kBlank);
    m_recordType = 0;
}

bool CPeriodData::Populate() {
    // Clearing comes first so that a missing record or an unknown CTAP leaves blanks and record
    // type 0, not the figures of an earlier read.
    Clear();
    const Variant* variant = GetVariant();
    return variant && (this->*variant->populate)();
}

bool CPeriodData::Persist() {
    const Variant* variant = GetVariant();
    return variant && (this->*variant->persist)();
}

const CPeriodData::Variant* CPeriodData::GetVariant() const {
    static constexpr Variant kOnlyCTAP = {&CPeriodData::PopulateOnlyCTAP, &CPeriodData::PersistOnlyCTAP};
    static constexpr Variant kByPosition[] = {
        {&CPeriodData::PopulateFirstCTAP, &CPeriodData::PersistFirstCTAP},
        {&CPeriodData::PopulateSecondCTAP, &CPeriodData::PersistSecondCTAP},
        {&CPeriodData::PopulateThirdCTAP, &CPeriodData::PersistThirdCTAP},
        {&CPeriodData::PopulateFourthCTAP, &CPeriodData::PersistFourthCTAP},
    };
    // This comes before the position is looked at, so `m_ctap` has no effect on the choice when
    // the period has only one CTAP.
    if (GetOnlyOneCTAP()) return &kOnlyCTAP;
    const long position = CCTAPEnumerationSupport::CTAPEnumToNumericValue(m_ctap);
    // Positions count from 1 and the table from 0, so the third CTAP uses entry 2. The order of
    // the table must therefore follow the numbering of the CTAPs.
    return position > 0 ? &kByPosition[position - 1] : nullptr;
}

bool CPeriodData::Find(CBusinessTaxAPBaseDAO& record) const {
    record.SetPeriod_recno(m_periodRecNo);
    record.SetMultiple_trade_id(m_multipleTradeID);
    return record.Read();
}

bool CPeriodData::ReadFrom(CBusinessTaxAPBaseDAO&& record) {
    if (!Find(record)) return false;
    LoadFields(record);
    m_recordType = record.GetRecord_type();
    return true;
}

bool CPeriodData::WriteTo(CBusinessTaxAPBaseDAO&& record) const {
    // The result of `Find` is ignored, because a first save has no record to read; `Update` then
    // gets the key and this page's fields. `StoreFields` must come after `Find`, or the stored
    // values would replace the new ones.
    return Save([&] {
        Find(record);  // For the columns that only the trading losses have.
        StoreFields(record);
        return record.Update();
    });
}

}  // namespace Dovu::BusinessRules::Taxation
