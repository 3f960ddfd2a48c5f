/*
 * Joins the five records of an overseas property into one object and works out its profit for tax.
 * Reads, saves and deletes all go through ForEachPart, so the records are handled alike. The tax
 * year, taken from the start of the accounting period, decides whether the whole finance charge or
 * only its allowable part is deducted, and this runs on into the expenses, the net profit and the
 * adjusted profit. The collection adds up income and deductions over its entries.
 */
#include <taxation/client/AccountPeriods.h>
#include <taxation/core/detail/BrokerAlias.h>
#include <taxation/legislation/detail/Calendar.h>
#include <taxation/partnership/ForeignProperty.h>
#include <taxation/partnership/SA800Calculation.h>
#include <taxation/platform/Amounts.h>

namespace Dovu::BusinessRules::Taxation {
namespace {

using ForeignProperty = CForeignIncomeFromLandAndPropertyData;

constexpr long kFirstYearOfFinanceCostSplit = 2018;

// Only the month counts, so a period that starts on 1 April falls in the tax year that starts on the 6th.
long TaxYearOfPeriod(const KOMA_INT_REF& client, long periodRecNo) {
    // The client's periods are loaded for this one lookup. An unknown period gives 0, which is
    // below the first year of the split, so its charges are deducted whole.
    const auto period = Populated(CAccountPeriodCollection::Create(client))->GetAccountPeriod(periodRecNo);
    return period ? FinancialYearOf(qdt_DATE_VALUE(period->GetStartDate())) + 1 : 0;
}

double CurrentDeduction(const ForeignProperty& property, long taxYear) {
    const double charges = property.GetUnsplitFinanceCharges();
    double allowable = property.GetChargesAllowableDeduction();
    double excess = property.GetChargesExcessFinanceCost();
    // Charges of 1000 with stored parts of 750 and 250 give 750 as stored. If the parts do not add
    // up, they are worked out again for the given tax year, in local variables, so the property's
    // own record keeps its values.
    if (nqdoubcmp(allowable + excess, charges) != 0) {
        Broker::GetSA800Calculation()->CalcAllowableDeductionAndExcessFinanceCost(taxYear, charges, allowable, excess);
    }
    return allowable;
}

}  // namespace

ForeignProperty::CForeignIncomeFromLandAndPropertyData(const KOMA_INT_REF& client, long periodRecNo, long sequenceNo)
    : m_master(CForeignLandMaster::Create(client, periodRecNo, sequenceNo)),
      m_address(CForeignLandAddress::Create(client, periodRecNo, sequenceNo)),
      m_income(CForeignLandIncome::Create(client, periodRecNo, sequenceNo)),
      m_expenses(CForeignLandExpenses::Create(client, periodRecNo, sequenceNo)),
      m_taxAdjustments(CForeignLandTaxAdjustments::Create(client, periodRecNo, sequenceNo)) {}

ForeignProperty::Handle ForeignProperty::Create(const KOMA_INT_REF& client, long periodRecNo, long sequenceNo) {
    const Handle property(new ForeignProperty(client, periodRecNo, sequenceNo));
    property->m_taxYear = TaxYearOfPeriod(client, periodRecNo);
    property->SetPopulated(true);
    return property;
}

ForeignProperty::Handle ForeignProperty::Clone() const {
    const Handle clone(new ForeignProperty(m_master->GetClient(), m_master->GetPeriodRecNo(), GetSequenceNo()));
    clone->m_taxYear = m_taxYear;
    // Each part keeps what its source read, so that the clone's save writes over the property's own records.
    clone->m_master = m_master->Clone();
    clone->m_address = m_address->Clone();
    clone->m_expenses = m_expenses->Clone();
    clone->m_income = m_income->Clone();
    clone->m_taxAdjustments = m_taxAdjustments->Clone();
    return clone;
}

void ForeignProperty::Copy(const Handle& other) {
    if (other) CopyValues(*other);
}

// The tax year is left alone because it belongs to this property's own period. The same charges
// can therefore give another deduction after copying, for instance from a period of 2018 to one of
// 2017.
void ForeignProperty::CopyValues(const ForeignProperty& other) {
    m_master->Copy(other.m_master);
    m_address->Copy(other.m_address);
    m_expenses->Copy(other.m_expenses);
    m_income->Copy(other.m_income);
    m_taxAdjustments->Copy(other.m_taxAdjustments);
}

bool ForeignProperty::IsFinanceChargeSplit() const {
    return m_taxYear >= kFirstYearOfFinanceCostSplit;
}

double ForeignProperty::GetFinanceCharges() const {
    return IsFinanceChargeSplit() ? GetChargesAllowableDeduction() : GetUnsplitFinanceCharges();
}

double ForeignProperty::GetExpensesSubTotal() const {
    // Uses GetFinanceCharges, so the excess finance cost stays out. Rent of 500 and charges of
    // 1000 split into 750 and 250 come to 1250 from tax year 2018 on, and to 1500 before it.
    return GetRentsAndRates() + GetRepairs() + GetFinanceCharges() + GetLegal() + GetCostOfServices() +
           GetOtherExpenses();
}

double ForeignProperty::GetAmountBeforeTax() const {
    const double allowances = GetCapitalAllowances() + GetWearAndTear() + GetCostOfReplacingDomesticItems() +
                              GetElectricChargePoint() + GetStructuresAndBuildings() + GetZeroEmissionCarAllowance();
    return GetNetProfit() + GetPrivateUse() + GetBalancingCharges() - allowances;
}

bool ForeignProperty::ForEachPart(const auto& action) {
    // The braces make the five actions run in this order and all to the end before the results are
    // combined, so one failure does not keep the later records from being handled.
    return AllSucceeded(
        {action(*m_master), action(*m_address), action(*m_expenses), action(*m_income), action(*m_taxAdjustments)});
}

bool ForeignProperty::Populate() {
    // Read again along with the records, since the split depends on the start date that the period
    // has now.
    m_taxYear = TaxYearOfPeriod(m_master->GetClient(), m_master->GetPeriodRecNo());
    ForEachPart([](auto& part) { return part.EnsurePopulated(true); });
    return true;
}

bool ForeignProperty::Persist() {
    return SaveWholeLine([this] { return ForEachPart([](auto& part) { return part.EnsurePersisted(); }); });
}

bool ForeignProperty::Delete() {
    return EnsureRemoved([this] { return ForEachPart([](auto& part) { return part.Delete(); }); });
}

double CForeignIncomeFromLandAndPropertyDataCollection::GetTotalForeignPropertyIncome() const {
    double total = 0;
    for (const Property& property : Entries())
        total += property->GetBalancingCharges() + property->GetRentsAndReceipts();
    return total;
}

double CForeignIncomeFromLandAndPropertyDataCollection::GetCurrentDeduction(long taxYear) const {
    double total = 0;
    // Each property is split by the rule of the year passed in, not by that of its own period. An
    // empty list gives 0.
    for (const Property& property : Entries()) total += CurrentDeduction(*property, taxYear);
    return total;
}

}  // namespace Dovu::BusinessRules::Taxation
