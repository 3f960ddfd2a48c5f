#pragma once

#include <taxation/platform/Export.h>

// Usage statistics: how many clients of each kind the practice has in a year, and how many it works on.
//
// A year is named after its end. For 2024, UK companies and charities go by the financial year from 1 April 2023
// to 31 March 2024, and partnerships and sole traders by the tax year from 6 April 2023 to 5 April 2024.
//
// Only annual periods count. One is posted when its posting entry is among the business-tax entries of the
// client's chart, so a client without a valid chart has none.
//
// The counters read through the broker, and what they read stays cached. A missing record file counts 0.
// A storage fault is reported and never escapes; the count then rests on what could be read.

namespace Dovu::BusinessRules::Taxation {

// UK-resident limited companies

/// Those with a posted period that ends in the year.
DOVU_API long LTD_GetTotalNumberOfClients(long year);
/// Those with a CTAP that ends in the year and is flagged as in use. Its period must be posted, but may end later.
DOVU_API long LTD_GetTotalNumberOfClientsUsed(long year);
/// The CTAPs that overlap the year, of the posted periods that end in it.
DOVU_API long LTD_GetTotalNumberOfCTAPs(long year);
/// Despite their names these count periods: the posted ones that end in the year and have just that many CTAPs.
DOVU_API long LTD_GetTotalNumberOfClientsWith1CTAP(long year);
DOVU_API long LTD_GetTotalNumberOfClientsWith2CTAP(long year);
DOVU_API long LTD_GetTotalNumberOfClientsWith3CTAP(long year);
DOVU_API long LTD_GetTotalNumberOfClientsWith4CTAP(long year);

// UK-resident charities, by the same rules

DOVU_API long UKCHAR_GetTotalNumberOfClients(long year);
DOVU_API long UKCHAR_GetTotalNumberOfClientsUsed(long year);
DOVU_API long UKCHAR_GetTotalNumberOfCTAPs(long year);
DOVU_API long UKCHAR_GetTotalNumberOfClientsWith1CTAP(long year);
DOVU_API long UKCHAR_GetTotalNumberOfClientsWith2CTAP(long year);
DOVU_API long UKCHAR_GetTotalNumberOfClientsWith3CTAP(long year);
DOVU_API long UKCHAR_GetTotalNumberOfClientsWith4CTAP(long year);

// Non-resident limited companies and charities

/// Those with a non-resident record of the year. A record of flags is one, whatever it says.
DOVU_API long NONRES_GetTotalNumberOfClients(long year);
DOVU_API long NONUKCHAR_GetTotalNumberOfClients(long year);
/// Those flagged as in use.
DOVU_API long NONRES_GetTotalNumberOfClientsUsed(long year);
DOVU_API long NONUKCHAR_GetTotalNumberOfClientsUsed(long year);

// Partnerships, LLPs and sole traders. A partnership that never had two partners at once in the year counts as
// a sole trader.

/// Despite their names these count periods: the posted ones that end in the year.
DOVU_API long PSHIP_GetTotalNumberOfClients(long year);
DOVU_API long SOLE_GetTotalNumberOfClients(long year);
/// Those flagged as in use that have a period ending in the year with a posting entry, whatever their chart.
DOVU_API long PSHIP_GetTotalNumberOfClientsUsed(long year);
DOVU_API long SOLE_GetTotalNumberOfClientsUsed(long year);
/// The partnerships with just that many posted periods ending in the year.
DOVU_API long PSHIP_1APInTaxYear(long year);
DOVU_API long PSHIP_2APInTaxYear(long year);
DOVU_API long PSHIP_3APInTaxYear(long year);
/// The posted periods that end in the year, also of the partnerships that count as sole traders.
DOVU_API long PSHIP_TotalAPsEndInTaxYear(long year);

// Persons and trusts

/// The persons with a record in the year's file; 0 for a negative year.
DOVU_API long PTAX_GetTotalNumberOfClients(long year);
/// Those flagged so for the year.
DOVU_API long PTAX_GetTotalNumberOfClientsUsed(long year);
DOVU_API long PTAX_GetTotalNumberOfR40sProduced(long year);
DOVU_API long TTAX_GetTotalNumberOfClientsUsed(long year);

// The limited-company package

/// The clients that are listed in the package file.
DOVU_API long PACKAGE_GetBusinessTaxPackageUsage();
/// Those of them with a posted period that ends in the financial year.
DOVU_API long PACKAGE_GetBusinessTaxPackageUsageForYear(long year);

}  // namespace Dovu::BusinessRules::Taxation
