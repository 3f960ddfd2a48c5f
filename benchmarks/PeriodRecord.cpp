/*
 * Compares a forced read of one stored period record with a prepared SELECT of the same row, and
 * allows the library twice the time.
 */
#include <benchmarks/Harness.h>

namespace Dovu::BusinessRules::Taxation {
namespace {

counted_ptr<CPeriodData> StoredPeriodRecord() {
    const auto page = CPeriodData::Create(1, CTAP_FIRST, 0, false);
    page->SetCt200_ref1("1234567890");
    page->SetGp_wdv_bf(10'000.50);
    Require(page->EnsurePersisted(), "store a period record");
    return page;
}

void ForcedRead(benchmark::State& state) {
    const ScratchStore store;
    const auto page = StoredPeriodRecord();
    for (auto _ : state) Require(page->EnsurePopulated(true), "read a period record");
}

void BareSelect(benchmark::State& state) {
    const ScratchStore store;
    StoredPeriodRecord();
    const BareDatabase database(store);
    // The whole key is in the SQL, so nothing is bound between runs. It must go on naming the
    // record that StoredPeriodRecord creates, or the baseline would time an empty result.
    const auto select = database.Prepare(
        "SELECT * FROM BusinessTaxAP_bus_tax_ctap1 WHERE Period_recno = 1 AND Record_type = 2 AND Multiple_trade_id = "
        "0");
    for (auto _ : state) BareDatabase::ReadAll(select);
}

const Ratio kRead("Period record: forced read / prepared select", 2, ForcedRead, BareSelect);

}  // namespace
}  // namespace Dovu::BusinessRules::Taxation
