#pragma once

#include <taxation/platform/Export.h>

#include <cstddef>

// The packed records in which hosts hold the figures of a partnership return. Amounts are in pounds.
// They may lie at any address: read and assign them, but never bind a reference to one.

namespace Dovu::Platform {

#pragma pack(push, 1)

/// The allowance and the balancing charge on each kind of asset, and their totals.
struct TLD_1300_CAPITAL_ALLOWANCES {
    double allowanceMotor;
    double balancingMotor;
    double allowancePlant;
    double balancingPlant;
    double allowanceAgricultural;
    double balancingAgricultural;
    double allowanceElectricChargePoint;
    double balancingElectricChargePoint;
    double allowanceStructuresAndBuilding;
    double allowanceFreeportStructuresAndBuilding;
    double allowanceZeroEmissionCars;
    double allowanceOther;
    double balancingOther;
    double annualInvestmentAllowance;
    double allowanceEquipment;
    double balancingEquipment;
    double allowanceTotal;
    double balancingTotal;
};

/// The trade's income, its expenses and the disallowable part of them.
struct TLD_1300_INCOME_AND_EXPENSES {
    /// One column of the expenses boxes.
    struct Expenses {
        double costOfSales;
        double construction;
        double otherDirect;
        double overheads[13];  ///< From employee costs to other expenses, in the order of the return.
        double overheadsTotal;
    };

    unsigned char reserved[2];
    double turnover;
    double grossProfit;
    double otherIncome;
    Expenses disallowable;
    Expenses expenses;
};

/// What each amount stands for is the host's: the library only scales them.
struct TLD_VOSP_TOTALS {
    double amounts[18];
};

/// Four runs of amounts, with the host's own bytes between them.
struct TLD_VOSP_SA_PROPERTY {
    double amounts1[15];
    unsigned char reserved1[4];
    double amounts2[23];
    unsigned char reserved2[8];
    double amounts3[2];
    unsigned char reserved3[4];
    double amounts4[7];
};

#pragma pack(pop)
static_assert(sizeof(TLD_1300_CAPITAL_ALLOWANCES) == 144);
static_assert(offsetof(TLD_1300_CAPITAL_ALLOWANCES, annualInvestmentAllowance) == 104);
static_assert(sizeof(TLD_1300_INCOME_AND_EXPENSES) == 298);
static_assert(offsetof(TLD_1300_INCOME_AND_EXPENSES, disallowable) == 26);
static_assert(offsetof(TLD_1300_INCOME_AND_EXPENSES, expenses) == 162);
static_assert(sizeof(TLD_VOSP_TOTALS) == 144);
static_assert(sizeof(TLD_VOSP_SA_PROPERTY) == 392);
static_assert(offsetof(TLD_VOSP_SA_PROPERTY, amounts2) == 124);
static_assert(offsetof(TLD_VOSP_SA_PROPERTY, amounts3) == 316);
static_assert(offsetof(TLD_VOSP_SA_PROPERTY, amounts4) == 336);

}  // namespace Dovu::Platform
