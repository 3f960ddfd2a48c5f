/*
 * Looks up what a chart says about its accounts: the flags an account has for a legal form, and
 * the accounts mapped to a box. The flags come from one column of the account's record, chosen by
 * client type, and are then tested bit by bit. A mapping is sought from the most specific source
 * to the most general, and the first one found is kept.
 */
#include <taxation/client/ChartMappings.h>

namespace Dovu::BusinessRules::Taxation {
namespace {

constexpr long kValidAccountFlag = 2;
constexpr long kAllBusinesses = 0;

// A legal form without a case here silently takes the sole trade column, so a new form with its
// own column needs its own case.
long FlagsFor(long clientType, const CAccountChart_accountDAO& account) {
    switch (clientType) {
        case CompanyType::LimitedCompany:
            return account.GetAcc_prop_ltd_co();
        case CompanyType::Partnership:
            return account.GetAcc_prop_partner();
        case CompanyType::Other:
            return account.GetAcc_prop_other();
        case CompanyType::LimitedLiabilityPartnership:
            return account.GetAcc_prop_llp();
        case CompanyType::LimitedCharity:
            return account.GetAcc_prop_ltd_char();
        case CompanyType::UnincorporatedCharity:
            return account.GetAcc_prop_uninc_char();
        default:
            return account.GetAcc_prop_sole_tr();
    }
}

}  // namespace

counted_ptr<CAccountFlag> CAccountFlag::Create(std::string chart, long clientType, long accountNumber) {
    return counted_ptr(new CAccountFlag(std::move(chart), clientType, accountNumber));
}

// Tests one bit and ignores the others: flags of 6 (4 + 2) pass, while 5 (4 + 1) do not.
bool CAccountFlag::IsValidAccount() const {
    return (m_flags & kValidAccountFlag) != 0;
}

bool CAccountFlag::Populate() {
    CAccountChart_accountDAO account;
    account.SetChartName(m_chart);
    account.SetKey1(m_accountNumber);
    // A missing account leaves the flags alone; on a new object they are 0, so IsValidAccount
    // gives false.
    if (!account.Read()) return false;
    m_flags = FlagsFor(m_clientType, account);
    return true;
}

CTradesAccountMapping_partner::CTradesAccountMapping_partner(short year, const std::string& chart, long businessRecNo,
                                                             short section, short box)
    : m_year(year),
      m_chart(chart.substr(0, kChartIdLength)),
      m_businessRecNo(businessRecNo),
      m_section(section),
      m_box(box) {}

counted_ptr<CTradesAccountMapping_partner> CTradesAccountMapping_partner::Create(short year, const std::string& chart,
                                                                                 long businessRecNo, short section,
                                                                                 short box) {
    return counted_ptr(new CTradesAccountMapping_partner(year, chart, businessRecNo, section, box));
}

// Points into the string held here, whose data ends with a zero. A mapping with an empty list
// gives a pointer to that zero, not null, so callers can tell it from no mapping.
unsigned char* CTradesAccountMapping_partner::GetAccountsList() {
    return m_accounts ? reinterpret_cast<unsigned char*>(m_accounts->data()) : nullptr;
}

// Copies up to the first zero byte. The new string is complete before the old one is replaced, so
// passing the pointer from GetAccountsList works.
void CTradesAccountMapping_partner::SetAccountsList(const unsigned char* accounts) {
    m_accounts = accounts ? std::optional<std::string>(reinterpret_cast<const char*>(accounts)) : std::nullopt;
}

// Stops at the first mapping found. For business 12 it tries the user's mapping for 12, then the
// user's for 0, then the built-in one for 0. Changing the order would let a general mapping hide
// the business's own.
bool CTradesAccountMapping_partner::Populate() {
    return ReadMapping(true, m_businessRecNo) || ReadMapping(true, kAllBusinesses) ||
           ReadMapping(false, kAllBusinesses);
}

bool CTradesAccountMapping_partner::ReadMapping(bool isUserMode, long businessRecNo) {
    CTradesAccountMapping_partnerDAO mapping;
    mapping.SetChart(m_chart);
    mapping.SetYear(m_year);
    mapping.SetIsUserMode(isUserMode);
    mapping.SetBus_recno(businessRecNo);
    mapping.SetSection(m_section);
    mapping.SetBox(m_box);
    // A failed attempt leaves the list untouched, so if all three fail, a list set earlier
    // remains.
    if (!mapping.Read()) return false;
    m_accounts = mapping.GetAccounts();
    return true;
}

counted_ptr<CTaxClientMappingSettings> CTaxClientMappingSettings::Create(const KOMA_INT_REF& client) {
    return counted_ptr(new CTaxClientMappingSettings(client));
}

void CTaxClientMappingSettings::Address(CCorporations_ClientMappingSettingsDAO& record) const {
    record.SetBusinessNumber(m_client.InternalId());
}

}  // namespace Dovu::BusinessRules::Taxation
