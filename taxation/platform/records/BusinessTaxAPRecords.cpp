/*
 * Defines the five business-tax records and registers one file view over their whole family, keyed
 * by period, record type and trade.
 */
#include <taxation/platform/detail/FileView.h>
#include <taxation/platform/records/BusinessTaxAPRecords.h>

#include <vector>

namespace Dovu::DataAccess::TaxationData {

DOVU_DEFINE_RECORD(CBusinessTaxAP_bus_taxDAO)
DOVU_DEFINE_RECORD(CBusinessTaxAP_bus_tax_ctap1DAO)
DOVU_DEFINE_RECORD(CBusinessTaxAP_bus_tax_ctap2DAO)
DOVU_DEFINE_RECORD(CBusinessTaxAP_bus_tax_ctap3DAO)
DOVU_DEFINE_RECORD(CBusinessTaxAP_bus_tax_ctap4DAO)

namespace {

// Each pair is an offset and a length, and the parts lie end to end: 0 + 4 = 4, 4 + 2 = 6, 6 + 4 =
// 10 bytes. The list must stay above `kView`, which is initialised from it.
const std::vector<Detail::FileView::Number> kKey = {
    {{0, 4}, "Period_recno"},
    {{4, 2}, "Record_type"},
    {{6, 4}, "Multiple_trade_id"},
};

// Fields 265 to 267 name columns of `CBusinessTaxCTAPBaseDAO`, which type 1 lacks. The names are
// strings, so renaming a column in the header does not change them.
const Detail::RegisteredFileView kView({
    .fileName = kBusinessTaxAPFile,
    .family = CBusinessTaxAPBaseDAO::kFamily,
    .keyNumber = 0,
    .key = kKey,
    .record = kKey,
    .fields =
        {
            {50, "Loss_bf"},
            {51, "Loss_cf"},
            {52, "Loss_bb"},
            {53, "Loss_cb"},
            {252, "Less_utilised_against_other_multiple_trade_income"},
            {253, "Losses_arising_in_the_CTAP"},
            {254, "Less_unavaiable_to_carry_forward"},
            {255, "Trading_profit_loss"},
            {256, "Less_utilised_against_trading_profits"},
            {261, "Loss_bfPre2017"},
            {262, "Loss_bfPost2017"},
            {263, "Loss_cfPre2017"},
            {264, "Loss_cfPost2017"},
            {265, "Loss_cfOverridden"},
            {266, "Less_bfwd_surrendered_to_group"},
            {267, "Less_bfwd_utilised_against_other_multiple_trade_income"},
        },
});

}  // namespace
}  // namespace Dovu::DataAccess::TaxationData
