#pragma once

// Everything a host needs. The business objects are in Dovu::BusinessRules::Taxation, and opening that
// namespace also brings in the record classes and the platform layer.

#include <taxation/client/AccountPeriods.h>
#include <taxation/client/DataRefresh.h>
#include <taxation/client/TradingDates.h>
#include <taxation/core/Broker.h>
#include <taxation/core/BrokerFwd.h>
#include <taxation/core/BusinessObjectBase.h>
#include <taxation/core/CheckBoxState.h>
#include <taxation/core/CorpBusinessObjectBase.h>
#include <taxation/core/CurrentBusinessAccountPeriod.h>
#include <taxation/core/DataKeys.h>
#include <taxation/core/Fields.h>
#include <taxation/core/StoredPage.h>
#include <taxation/corptax/CTAPPage.h>
#include <taxation/corptax/CorpTaxAccountPeriods.h>
#include <taxation/corptax/GroupReliefValues.h>
#include <taxation/legislation/LegislationDates.h>
#include <taxation/legislation/LegislationTables.h>
#include <taxation/legislation/LegislationValues.h>
#include <taxation/platform/AccountingPeriods.h>
#include <taxation/platform/Amounts.h>
#include <taxation/platform/CTAPDates.h>
#include <taxation/platform/CTAPNo.h>
#include <taxation/platform/ColumnVisitor.h>
#include <taxation/platform/Configuration.h>
#include <taxation/platform/CountedPtr.h>
#include <taxation/platform/Date.h>
#include <taxation/platform/ErrorReport.h>
#include <taxation/platform/Export.h>
#include <taxation/platform/Identifiers.h>
#include <taxation/platform/Record.h>
#include <taxation/platform/RecordFile.h>
#include <taxation/platform/RecordManager.h>
#include <taxation/platform/Setup.h>
#include <taxation/platform/String.h>
#include <taxation/platform/Transaction.h>
#include <taxation/platform/records/BusinessRecords.h>
#include <taxation/platform/records/Corporations.h>
#include <taxation/platform/records/GroupReliefRecords.h>
