/*
 * Reads and writes one trade's losses for a CTAP in the business-tax period file. The constructor
 * opens the file, and Find places it on the record for the CTAP, period and trade. Write then
 * updates or inserts and Read copies the values out, both through the same field table.
 */
#include <taxation/corptax/TradingLossesCTAPRecord.h>
#include <taxation/platform/Transaction.h>
#include <taxation/platform/records/BusinessTaxAPRecords.h>

namespace Dovu::BusinessRules::Taxation {
namespace {

constexpr std::uint16_t kRecordLength = 1010;
// The three key parts that Find passes: 4 bytes for the period, 2 for the CTAP and 4 for the
// trade.
constexpr std::uint16_t kKeyLength = 10;

FieldEntry Field(std::int32_t id, auto& buffer) {
    return {id, sizeof buffer, kNumberField, &buffer};
}

}  // namespace

CTradingLossesCTAPRecord::CTradingLossesCTAPRecord(CTAPNo ctap, long periodRecNo, long multipleTradeID)
    : m_ctap(ctap), m_periodRecNo(periodRecNo), m_multipleTradeID(multipleTradeID) {
    m_file.emplace(FileLayout{kBusinessTaxAPFile, kRecordLength, kKeyLength}, "CorpTradingLosses");
}

bool CTradingLossesCTAPRecord::Write() {
    if (!m_file) return false;
    StoreFieldValues();
    const FieldTable fields = GetFieldTable();
    return Save([&] {
        if (Find()) {
            // The handle must be on the record that Find has just fetched.
            update_fac2(fields.data(), m_file->Handle());
            // The update writes only what this page changed, so the record goes only if another host's
            // losses are not in it either.
            return m_file->Do(FileOperation::Update) && m_file->RemoveIfEmpty();
        }
        m_file->StartRecordWithKey();
        // When no field adds anything beyond an empty record, nothing is inserted and the result
        // is false.
        return insert_fac2(fields.data(), m_file->Handle()) > kEmptyRecordLength && m_file->Do(FileOperation::Insert);
    });
}

bool CTradingLossesCTAPRecord::Read() {
    if (!m_file || !Find()) return false;
    get_fac2(m_file->Handle(), GetFieldTable().data());
    // The file holds the flag as a number, so any value but 0 means overridden.
    AmountToCarryForwardOverridden = m_overriddenField != 0;
    return true;
}

// The entries point into this object, so get_fac2 fills the members directly. Sixteen fields and
// the end marker make up the 17 entries; a new field needs a larger array.
CTradingLossesCTAPRecord::FieldTable CTradingLossesCTAPRecord::GetFieldTable() {
    return {
        Field(50, BroughtForward),
        Field(261, BroughtForwardPre2017),
        Field(262, BroughtForwardPost2017),
        Field(52, BroughtBack),
        Field(53, LossCarriedBack),
        Field(51, AmountToCarryForward),
        Field(263, AmountToCarryForwardPre2017),
        Field(264, AmountToCarryForwardPost2017),
        Field(265, m_overriddenField),
        Field(252, LessUtilisedAgainstOtherMultipleTradesIncome),
        Field(253, LossesArisingInTheCTAP),
        Field(254, LessUnavailableToCarryForward),
        Field(255, TradingProfitLoss),
        Field(256, LessUtilizedAgainstTotalProfits),
        Field(266, LessBfwdSurrenderedToGroup),
        Field(267, LessBroughtForwardUtilisedAgainstOtherMultipleTradesIncome),
        kEndOfFields,
    };
}

bool CTradingLossesCTAPRecord::Find() {
    const std::int16_t poolsValue =
        CCTAPEnumerationSupport::CTAPEnumToQarn1204CTAPPoolsValue(CCTAPEnumerationSupport(m_ctap));
    m_file->SetKey(static_cast<std::int32_t>(m_periodRecNo), poolsValue, static_cast<std::int32_t>(m_multipleTradeID));
    return m_file->Do(FileOperation::GetEqual);
}

}  // namespace Dovu::BusinessRules::Taxation
