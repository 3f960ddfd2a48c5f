/*
 * Reads the names of a client and composes the text to show for them. `CName` picks a person's or
 * a business's name object from the record type and forwards to it. A business has a short name
 * from one record, and full and trading names of three lines each from another, together with a
 * stored choice between them. `Populate` reads both records, `GetPreferredName` applies the
 * choice, and `Persist` writes back only that choice.
 */
#include <taxation/client/Name.h>
#include <taxation/platform/Transaction.h>

#include <initializer_list>
#include <string_view>
#include <utility>

namespace Dovu::BusinessRules::Taxation {
namespace {

constexpr int kAllLines = 0;

/// The pieces that are not empty, with a blank between each two.
std::string Joined(std::initializer_list<std::string_view> pieces) {
    std::string text;
    for (const std::string_view piece : pieces) {
        // The blank depends on both sides, so a missing piece leaves no double or leading blank:
        // "Mr", "" and "Smith" give "Mr Smith".
        if (!text.empty() && !piece.empty()) text += ' ';
        text += piece;
    }
    return text;
}

// Lines are numbered from 1, and 0 asks for them all. The first line decides whether a name
// exists: if it is empty, each request gives the empty text. With all lines requested, an empty
// second line ends the name, so "A", "", "C" gives "A". Numbers below 0 or above 3 give the empty
// text.
std::string LineOf(const std::array<std::string, 3>& lines, int line) {
    if (lines[0].empty() || line < kAllLines || std::cmp_greater(line, lines.size())) return "";
    if (line != kAllLines) return lines[static_cast<std::size_t>(line - 1)];
    return lines[1].empty() ? lines[0] : Joined({lines[0], lines[1], lines[2]});
}

bool IsChoiceOfName(int value) {
    // The range test relies on the choices being consecutive in the enumeration, with `NAME_FULL`
    // first and `NAME_TRADING` last.
    return value >= CBusinessName::NAME_FULL && value <= CBusinessName::NAME_TRADING;
}

}  // namespace

std::string CBusinessName::GetName() const {
    return GetIsFullNameValid() ? GetFullName() : m_shortName;
}

std::string CBusinessName::GetFullName() const {
    return GetFullBusinessName(kAllLines);
}

std::string CBusinessName::GetPreferredName() const {
    // Without a valid choice the full name is preferred if there is one. A valid choice whose name
    // is empty falls back to the short name instead.
    if (!IsChoiceOfName(m_nameToUse)) return GetName();
    const std::string selected = GetSelectedName();
    return selected.empty() ? m_shortName : selected;
}

std::string CBusinessName::GetSelectedName() const {
    switch (m_nameToUse) {
        case NAME_FULL:
            return GetFullName();
        case NAME_SHORT:
            return m_shortName;
        case NAME_TRADING:
            return GetTradingName(kAllLines, false);
        default:
            return "";
    }
}

std::string CBusinessName::GetFullBusinessName(int line) const {
    return LineOf(m_fullName, line);
}

std::string CBusinessName::GetTradingName(int line, bool withPrefix) const {
    // The prefix goes only before the whole name, never before a single line or a missing name. It
    // carries its own trailing blank, so "T/A " and "Acme" join as "T/A Acme".
    const bool prefixed = withPrefix && line == kAllLines && GetIsTradingNameValid();
    return (prefixed ? GetTradingPrefix() : "") + LineOf(m_tradingName, line);
}

std::string CBusinessName::GetTradingPrefix() const {
    if (m_prefix == PREFIX_TRADING_AS) return "Trading As ";
    return m_prefix == PREFIX_T_A ? "T/A " : "";
}

void CBusinessName::SetNameToUse(NAME_TYPE name) {
    m_nameToUse = name;
    SetDataChanged(true);
}

void CBusinessName::Clear() {
    m_shortName.clear();
    m_prefix = PREFIX_NONE;
    m_nameToUse = NAME_NOT_CHOSEN;
    m_fullName = m_tradingName = {};
    SetPopulated(false);
}

bool CBusinessName::Populate() {
    CBusinessBaseDAO business;
    business.SetBusiness_no(GetClient().InternalId());
    const bool hasShortName = business.Read();
    if (hasShortName) m_shortName = business.GetName();

    CBusinessInfo_full_namesDAO names;
    names.SetBus_recno(GetClient().InternalId());
    const bool hasFullNames = names.Read();
    if (hasFullNames) Load(names);
    // Either record is enough for success. A record that cannot be read leaves its fields as they
    // were.
    return hasShortName || hasFullNames;
}

void CBusinessName::Load(const CBusinessInfo_full_namesDAO& names) {
    const auto prefix = static_cast<TRADING_PREFIX_TYPE>(names.GetFull_ap_prefix());
    m_prefix = prefix == PREFIX_TRADING_AS || prefix == PREFIX_T_A ? prefix : PREFIX_NONE;
    m_nameToUse = static_cast<NAME_TYPE>(names.GetNameToUse());
    // Going through the setter also marks the data as changed, so a later `Persist` stores the
    // default in place of the unusable value.
    if (!IsChoiceOfName(m_nameToUse)) SetNameToUse(NAME_FULL);
    m_fullName = {names.GetFull_bus_name1(), names.GetFull_bus_name2(), names.GetFull_bus_name3()};
    m_tradingName = {names.GetFull_trade_name1(), names.GetFull_trade_name2(), names.GetFull_trade_name3()};
}

// One save, so that no other process changes the names between the read and the write.
bool CBusinessName::Persist() {
    return GetDataChanged() && Save([this] {
               CBusinessInfo_full_namesDAO names;
               names.SetBus_recno(GetClient().InternalId());
               // Reading the record again first means that the update sends back the name lines as
               // stored, with just the choice replaced.
               if (!names.Read()) return false;
               if (IsChoiceOfName(m_nameToUse)) names.SetNameToUse(static_cast<short>(m_nameToUse));
               return names.Update();
           });
}

std::string CPersonName::GetFullName() const {
    return Joined({m_Title, m_Forenames, m_Surname});
}

std::string CPersonName::GetShortName() const {
    return Joined({m_Title, m_Initials, m_Surname});
}

void CPersonName::Clear() {
    ClearFields();
    SetPopulated(false);
}

bool CPersonName::Populate() {
    CPersonnelBaseDAO person;
    person.SetPersonnel_no(GetClient().InternalId());
    if (!person.Read()) return false;
    LoadFields(person);
    return true;
}

// A record type other than these three leaves `m_name` empty, which is why the members below test
// it before forwarding.
CName::CName(const KOMA_INT_REF& client) {
    if (client.RecordType() == ClientKind::Person) {
        m_name = std::make_unique<CPersonName>(client);
    } else if (client.RecordType() == ClientKind::Business || client.RecordType() == ClientKind::Trust) {
        m_name = std::make_unique<CBusinessName>(client);
    }
}

counted_ptr<CName> CName::Create(const KOMA_INT_REF& client) {
    return counted_ptr(new CName(client));
}

const KOMA_INT_REF& CName::GetClient() const {
    // The function returns a reference, so the fallback must be static to outlive the call.
    static constexpr KOMA_INT_REF kNoClient;
    return m_name ? m_name->GetClient() : kNoClient;
}

void CName::SetDataChanged(bool changed) {
    if (m_name) m_name->SetDataChanged(changed);
}

void CName::Clear() {
    if (m_name) m_name->Clear();
    SetPopulated(false);
}

}  // namespace Dovu::BusinessRules::Taxation
