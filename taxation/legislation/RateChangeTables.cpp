/*
 * Holds the history of each rate and limit as a table of dated rows, and loads the one that
 * matches the collection's type. `PopulateTable` picks the method; the method hands its rows to
 * `AddRows`, which turns them into changes and passes them to `Add`. Dates and values come by key
 * from the legislation classes, or directly from calendar functions and literals. Two tables are
 * shared between types, one of which takes all the rows and the other only those before a given
 * date.
 */
#include <taxation/legislation/LegislationDates.h>
#include <taxation/legislation/LegislationValues.h>
#include <taxation/legislation/RateChanges.h>
#include <taxation/legislation/detail/Calendar.h>

#include <vector>

namespace Dovu::BusinessRules::Taxation {
namespace {

using Dates = CBusinessTaxLegislationDates;
using Values = CBusinessTaxLegislationValues;

/// A row of a table: a day, and the rate or limit from that day on.
struct Row {
    Row(qdt_DATE_VALUE from, double value) : from(from), value(value) {}
    Row(qdt_DATE_VALUE from, PercentageId rate) : Row(from, Values::GetPercentage(rate)) {}
    // The type of the second key picks the lookup: a `PercentageId` fetches a rate, a `MoneyId` a
    // limit.
    Row(DateId from, PercentageId rate) : Row(Dates::GetDate(from), rate) {}
    Row(DateId from, MoneyId limit) : Row(Dates::GetDate(from), Values::GetValue(limit)) {}

    qdt_DATE_VALUE from;
    double value;
};

using Table = std::vector<Row>;

/// Each change starts from the value of the row above it, and the first from `before`.
void AddRows(CRateChangeCollection& changes, const Table& table, double before = 0) {
    // Rows must stand in date order, since each takes its old value from the row above and the
    // sort in `Populate` moves changes without recomputing them. The corporation tax rows for 2008
    // and 2011 become a change from 0 to 28% and one from 28% to 26%.
    for (const Row& row : table) {
        changes.Add(CRateChange::Create(before, row.value, row.from));
        // Moves on even when `Add` drops the row, so a collection limited to a range still gets
        // the right old value for the first change it keeps.
        before = row.value;
    }
}

Table RowsBefore(DateId date, Table table) {
    // The row on the date itself goes too, and the last row left then stays in force without end.
    // The table is the function's own copy, so the erasure touches no other type.
    std::erase_if(table, [&](const Row& row) { return row.from >= Dates::GetDate(date); });
    return table;
}

// clang-format off
Table CompanyAIALimits() {
    // The zero row keeps the limit at nothing until the first allowance, while still giving
    // lookups a change to find for earlier days.
    return {
        {kFirstDay, 0.0},
        {CA2008LTDSTARTDATE, AIACAP2009},
        {CA2010LTDSTARTDATE, AIACAP2010},
        {CA2012LTDSTARTDATE, AIACAP2012},
        {AIA2013DATE, AIACAP2013},
        {AIA2014DATELTD, AIACAP2014},
        {AIA2016DATE, AIACAP2016},
        {AIA2019DATE, AIACAP2019},
    };
}

// Serves two types: one takes every row, the other stops before the 2023 row. A row added here
// with a later date therefore reaches only the first.
Table SMECreditRates() {
    return {
        {kFirstDay, SME_TAXCREDIT_PRE_2008_LEGISLATION},
        {ENHANCEDEXPSME2008, SME_TAXCREDIT_POST_2008_PRE_2011_LEGISLATION},
        {ENHANCEDEXPSME2011, SME_TAXCREDIT_POST_2011_PRE_2012_LEGISLATION},
        {ENHANCEDEXPSME2012, SME_TAXCREDIT_POST_2012_PRE_2014_LEGISLATION},
        {ENHANCEDEXPSME2014, SME_TAXCREDIT_POST_2014_LEGISLATION},
        {ENHANCEDEXPSME2023, SME_TAXCREDIT_POST_2023_LEGISLATION},
        {ENHANCEDEXPSME2024, SME_TAXCREDIT_POST_2024_LEGISLATION},
    };
}

}  // namespace

void CRateChangeCollection::PopulateGeneralWDACorporations() {
    // The rates are those of the partnership table below; only the start dates of the changes
    // differ, so a new rate needs a row in both.
    AddRows(*this, {
        {kFirstDay, TAXSTD_DEPREC},
        {CA2008LTDSTARTDATE, TAXSTD_DEPRECAFTER2008},
        {CA2012LTDSTARTDATE, TAXSTD_DEPRECAFTER2012},
    });
}

void CRateChangeCollection::PopulateGeneralWDAPartnerships() {
    AddRows(*this, {
        {kFirstDay, TAXSTD_DEPREC},
        {CA2008TRADESSTARTDATE, TAXSTD_DEPRECAFTER2008},
        {CA2012TRADESSTARTDATE, TAXSTD_DEPRECAFTER2012},
    });
}

// Until the special rate pool began, long-life assets were written down at 6% (CAA 2001 s102); FA 2008 s83
// raised that rate to 10%.
void CRateChangeCollection::PopulateSpecialWDACorporations() {
    // Unlike the general rate, this one also changes in 2019.
    AddRows(*this, {
        {kFirstDay, TAXSTD_DEPRECLONGLIFE},
        {CA2008LTDSTARTDATE, TAXSTD_DEPRECSPECIALPOOL},
        {CA2012LTDSTARTDATE, TAXSTD_DEPRECSPECIALPOOLAFTER2012},
        {CA2019LTDSTARTDATE, TAXSTD_DEPRECSPECIALPOOLAFTER2019},
    });
}

void CRateChangeCollection::PopulateSpecialWDAPartnerships() {
    AddRows(*this, {
        {kFirstDay, TAXSTD_DEPRECLONGLIFE},
        {CA2008TRADESSTARTDATE, TAXSTD_DEPRECSPECIALPOOL},
        {CA2012TRADESSTARTDATE, TAXSTD_DEPRECSPECIALPOOLAFTER2012},
        {CA2019TRADESSTARTDATE, TAXSTD_DEPRECSPECIALPOOLAFTER2019},
    });
}

void CRateChangeCollection::PopulateAIACorporations() {
    AddRows(*this, CompanyAIALimits());
}

void CRateChangeCollection::PopulateAIACorporationsNo2019Change() {
    // Without the 2019 row, the 2016 limit governs every later day as well.
    AddRows(*this, RowsBefore(AIA2019DATE, CompanyAIALimits()));
}

void CRateChangeCollection::PopulateAIAPartnerships() {
    // The amounts are the companies' own, but the 2008, 2010, 2012 and 2014 changes have separate
    // dates for trades. The 2013, 2016 and 2019 dates are common to both tables.
    AddRows(*this, {
        {kFirstDay, 0.0},
        {CA2008TRADESSTARTDATE, AIACAP2009},
        {CA2010TRADESSTARTDATE, AIACAP2010},
        {CA2012TRADESSTARTDATE, AIACAP2012},
        {AIA2013DATE, AIACAP2013},
        {AIA2014DATETRADES, AIACAP2014},
        {AIA2016DATE, AIACAP2016},
        {AIA2019DATE, AIACAP2019},
    });
}

void CRateChangeCollection::PopulateRAndDVaccineSMECorporations() {
    AddRows(*this, SMECreditRates());
}

// Research-intensive companies were spared the cut of 2023.
void CRateChangeCollection::PopulateIntensiveSMEs() {
    // The cut takes the 2024 row away along with that of 2023, so the 2014 rate carries on.
    AddRows(*this, RowsBefore(ENHANCEDEXPSME2023, SMECreditRates()));
}

void CRateChangeCollection::PopulateRAndDVaccineLargeCompanyCorporations() {
    // Borrows two of the SME keys, so a new value for either changes this table too; only the date
    // of the change is its own.
    AddRows(*this, {
        {kFirstDay, SME_TAXCREDIT_PRE_2008_LEGISLATION},
        {ENHANCEDEXPLARGECOMP2008, SME_TAXCREDIT_POST_2008_PRE_2011_LEGISLATION},
    });
}

// The law's main rates of corporation tax, the one table of them that the library reads: a row for each financial
// year whose rate differs from the year before's, and no rate before the first. 28% for 2008 to 2010, and 26% for
// 2011 as FA 2011 last amended it; 24% for 2012 and 23% for 2013 (FA 2012 ss5 and 6); 21% for 2014 and 20% for
// 2015 and 2016 (FA 2013 s4); 19% from 2017; 25% from 2023 (FA 2021 s6).
void CRateChangeCollection::PopulateRAndDCorporationTax() {
    // 2016 needs no row, as the 2015 one runs on to 2017. In calendar 2023, the sub-period to 31
    // March finds 19% and the one from 1 April finds 25%.
    AddRows(*this, {
        {kFirstDay, 0.0},
        {FinancialYearStart(2008), CTMAINRATE_2008},
        {FinancialYearStart(2011), CTMAINRATE_2011},
        {FinancialYearStart(2012), CTMAINRATE_2012},
        {FinancialYearStart(2013), CTMAINRATE_2013},
        {FinancialYearStart(2014), CTMAINRATE_2014},
        {FinancialYearStart(2015), RAND_CTRATE_2016},
        {FinancialYearStart(2017), RAND_CTRATE_2017},
        {FinancialYearStart(2023), RAND_CTRATE_2023},
    });
}

void CRateChangeCollection::PopulateRAndDCorpTaxRateForStep2Restriction() {
    // Only the rates are shared. The type stays distinct, and `DaysToMeasureAgainst` relies on it
    // to choose the length that a sub-period is measured against.
    PopulateRAndDCorporationTax();
}

void CRateChangeCollection::PopulateStructuresAndBuildingsCorporations() {
    AddRows(*this, {
        {kFirstDay, STRUCTURESANDBUILDINGALLOWANCE_WDA},
        {FinancialYearStart(2020), STRUCTURESANDBUILDINGALLOWANCE_WDA_POST2020},
    });
}

void CRateChangeCollection::PopulateStructuresAndBuildingsPartnerships() {
    // The tax year starts on 6 April, so from 1 to 5 April 2020 this table still gives the old
    // rate while the company table gives the new one.
    AddRows(*this, {
        {kFirstDay, STRUCTURESANDBUILDINGALLOWANCE_WDA},
        {TaxYearStart(2020), STRUCTURESANDBUILDINGALLOWANCE_WDA_POST2020},
    });
}

void CRateChangeCollection::PopulateTable() {
    // A number that matches no case leaves the collection without table rows. With no default
    // label, a compiler can warn about an enumerator that was given no case.
    switch (m_type) {
        case GeneralWDACorporations: return PopulateGeneralWDACorporations();
        case GeneralWDAPartnerships: return PopulateGeneralWDAPartnerships();
        case SpecialWDACorporations: return PopulateSpecialWDACorporations();
        case SpecialWDAPartnerships: return PopulateSpecialWDAPartnerships();
        case AIACorporations: return PopulateAIACorporations();
        case AIAPartnerships: return PopulateAIAPartnerships();
        case RAndDVaccineSMECorporations: return PopulateRAndDVaccineSMECorporations();
        case RAndDVaccineLargeCompanyCorporations: return PopulateRAndDVaccineLargeCompanyCorporations();
        case IntensiveSMEs: return PopulateIntensiveSMEs();
        case RAndDCorporationTax: return PopulateRAndDCorporationTax();
        case RAndDCorpTaxRateForStep2Restriction: return PopulateRAndDCorpTaxRateForStep2Restriction();
        case AIACorporationsNo2019Change: return PopulateAIACorporationsNo2019Change();
        case StructuresAndBuildingsCorporations: return PopulateStructuresAndBuildingsCorporations();
        case StructuresAndBuildingsPartnerships: return PopulateStructuresAndBuildingsPartnerships();
    }
}
// clang-format on

}  // namespace Dovu::BusinessRules::Taxation
