#pragma once

#include <taxation/partnership/ForeignLandPages.h>
#include <taxation/partnership/NumberedList.h>

namespace Dovu::BusinessRules::Taxation {

/// The values of a property: type, name, and the record and field behind it.
#define FOREIGN_PROPERTY_VALUES(VALUE)                                                                   \
    VALUE(std::string, Country, master, Country)                                                         \
    VALUE(std::string, Unremittable, master, Unremittable)                                               \
    VALUE(std::string, AddressLine1, address, Address1)                                                  \
    VALUE(std::string, AddressLine2, address, Address2)                                                  \
    VALUE(std::string, AddressLine3, address, Address3)                                                  \
    VALUE(std::string, AddressTown, address, AddressTown)                                                \
    VALUE(std::string, AddressCounty, address, AddressCounty)                                            \
    VALUE(std::string, AddressPostcode, address, AddressPostcode)                                        \
    VALUE(double, RentsAndReceipts, income, ForeignLandIncome)                                           \
    VALUE(double, RentsAndRates, expenses, ForeignLandRent)                                              \
    VALUE(double, Repairs, expenses, ForeignLandRepairs)                                                 \
    VALUE(double, Legal, expenses, ForeignLandLegal)                                                     \
    VALUE(double, CostOfServices, expenses, ForeignLandServices)                                         \
    VALUE(double, OtherExpenses, expenses, ForeignLandOther)                                             \
    VALUE(bool, ChargesOverridden, expenses, ForeignLandPropertyChargesOverridden)                       \
    VALUE(double, ChargesAllowableDeduction, expenses, ForeignLandPropertyChargesAllowableDeduction)     \
    VALUE(double, ChargesExcessFinanceCost, expenses, ForeignLandPropertyChargesExcessFinanceCost)       \
    VALUE(double, PrivateUse, taxAdjustments, ForeignLandPrivate)                                        \
    VALUE(double, BalancingCharges, taxAdjustments, ForeignLandBalancing)                                \
    VALUE(double, CapitalAllowances, taxAdjustments, ForeignLandCapital)                                 \
    VALUE(long, EnvironmentallyFriendly, taxAdjustments, ForeignLandEnvironmentallyFriendly)             \
    VALUE(double, WearAndTear, taxAdjustments, ForeignLandWearAndTear)                                   \
    VALUE(double, LandlordsESA, taxAdjustments, ForeignLandLandlordsESA)                                 \
    VALUE(double, ForeignTaxPaidOnRental, taxAdjustments, ForeignLandForeignTaxPaid)                     \
    VALUE(double, CostOfReplacingDomesticItems, taxAdjustments, ForeignLandCostOfReplacingDomesticItems) \
    VALUE(double, ElectricChargePoint, taxAdjustments, ForeignLandElectricChargePoint)                   \
    VALUE(double, ZeroEmissionCarAllowance, taxAdjustments, ForeignLandZeroEmissionCarAllowance)         \
    VALUE(double, StructuresAndBuildings, taxAdjustments, ForeignLandStructuresAndBuildings)

#define DOVU_DETAIL_PROPERTY_VALUE(Type, Name, part, Field) \
    Type Get##Name() const {                                \
        return m_##part->Get##Field();                      \
    }                                                       \
    void Set##Name(Type value) {                            \
        m_##part->Set##Field(std::move(value));             \
    }

/// One overseas property: its five records under one set of accessors, and its profit in pounds.
class DOVU_API CForeignIncomeFromLandAndPropertyData final : public CBusinessObjectBase {
public:
    using Handle = counted_ptr<CForeignIncomeFromLandAndPropertyData>;

    /// A new property, which reads none of its records from the store and counts as read: so it holds only what the
    /// host enters. Its save is refused where another writer has stored a record of its number by then. Its list
    /// reads the properties that are stored.
    static Handle Create(const KOMA_INT_REF& client, long periodRecNo, long sequenceNo);

    /// An independent property with the same key and values, which does not count as populated.
    Handle Clone() const;
    /// Takes the other property's values and keeps this one's key and tax year.
    void Copy(const Handle& other);

    long GetSequenceNo() const { return m_master->GetSequenceNo(); }

    /// The property's own records, not copies.
    counted_ptr<CForeignLandMaster> GetForeignLandMaster() const { return m_master; }
    counted_ptr<CForeignLandAddress> GetForeignLandAddress() const { return m_address; }
    counted_ptr<CForeignLandIncome> GetForeignLandIncome() const { return m_income; }
    counted_ptr<CForeignLandExpenses> GetForeignLandExpenses() const { return m_expenses; }
    counted_ptr<CForeignLandTaxAdjustments> GetForeignLandTaxAdjustments() const { return m_taxAdjustments; }

    FOREIGN_PROPERTY_VALUES(DOVU_DETAIL_PROPERTY_VALUE)

    /// Whether only a part of the finance costs is deductible, as it is for a period that starts on or
    /// after 1 April 2017. False for a period that the client does not have.
    bool IsFinanceChargeSplit() const;
    /// What is deducted: the allowable part if the charges are split, otherwise all of them.
    double GetFinanceCharges() const;
    double GetUnsplitFinanceCharges() const { return m_expenses->GetForeignLandCharges(); }
    /// Sets the unsplit charges.
    void SetFinanceCharges(double charges) { m_expenses->SetForeignLandCharges(charges); }

    double GetExpensesSubTotal() const;
    double GetNetProfit() const { return GetRentsAndReceipts() - GetExpensesSubTotal(); }
    /// The adjusted profit before the landlord's energy saving allowance.
    double GetAmountBeforeTax() const;
    double GetAdjustedProfit() const { return GetAmountBeforeTax() - GetLandlordsESA(); }

    /// Does nothing: a record that has been read keeps its values until it is itself read again.
    void Clear() override {}
    /// Reads every record again. True also when records are missing; they keep their defaults.
    bool Populate() override;
    /// Stores all five records, or none.
    bool Persist() override;
    /// Removes all five records, or none.
    bool Delete();

private:
    CForeignIncomeFromLandAndPropertyData(const KOMA_INT_REF& client, long periodRecNo, long sequenceNo);

    void CopyValues(const CForeignIncomeFromLandAndPropertyData& other);
    bool ForEachPart(const auto& action);

    long m_taxYear = 0;
    counted_ptr<CForeignLandMaster> m_master;
    counted_ptr<CForeignLandAddress> m_address;
    counted_ptr<CForeignLandIncome> m_income;
    counted_ptr<CForeignLandExpenses> m_expenses;
    counted_ptr<CForeignLandTaxAdjustments> m_taxAdjustments;
};

/// A partnership's overseas properties.
class DOVU_API CForeignIncomeFromLandAndPropertyDataCollection final
    : public CNumberedList<CForeignIncomeFromLandAndPropertyDataCollection, CForeignIncomeFromLandAndPropertyData,
                           CPartnerships_For_LandMasterDAO> {
public:
    using Property = counted_ptr<CForeignIncomeFromLandAndPropertyData>;

    long GetNumberOfProperties() const { return Count(); }
    Property GetForeignIncome(long index) const { return At(index); }
    Property GetForeignIncomeBySequence(long sequenceNo) const { return Find(sequenceNo); }
    void AddForeignIncome(Property property) { Add(std::move(property)); }
    bool RemoveForeignIncome(long sequenceNo) { return Remove(sequenceNo); }

    /// Rents, receipts and balancing charges.
    double GetTotalForeignPropertyIncome() const;

    /// The deductible finance costs of all the properties. A property's stored split stands if it adds
    /// up to its charges; otherwise the rule of `taxYear` splits them.
    double GetCurrentDeduction(long taxYear) const;

private:
    using CNumberedList::CNumberedList;
};

}  // namespace Dovu::BusinessRules::Taxation
