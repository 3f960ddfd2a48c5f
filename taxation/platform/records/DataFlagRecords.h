#pragma once

#include <taxation/platform/records/Corporations.h>

// Markers on a company's return that are no figures of it.

namespace Dovu::DataAccess::TaxationData {

/// A period is stand-alone when it has this record, under CTAP number 0.
DOVU_RECORD(CCorporations_Standalone_ValuesDAO, CCorporationsBaseDAO, 226, DOVU_NO_COLUMNS);

#define CTAP_DATA_FLAGS_COLUMNS(COLUMN)               \
    COLUMN(bool, CreativeIndustriesUpgrade)           \
    COLUMN(bool, AboveTheLineTaxCreditVer1Upgrade)    \
    COLUMN(bool, AboveTheLineTaxCreditVer2Upgrade)    \
    COLUMN(bool, AboveTheLineTaxCreditVer3Upgrade)    \
    COLUMN(bool, ClientInUse)                         \
    COLUMN(bool, GroupCompaniesWarningShownOnUpgrade) \
    COLUMN(bool, CreativeTaxCreditsColumnUpgradeFlag) \
    COLUMN(bool, EnhancedExpColumnUpgradeFlag)
DOVU_RECORD(CCorporations_DataFlagsDAO, CCorporationsBaseDAO, 252, CTAP_DATA_FLAGS_COLUMNS);

#define SME_RDEC_UPGRADE_COLUMNS(COLUMN) COLUMN(bool, Is_2024_UpgradeDone)
DOVU_RECORD(CCorporations_SmeRdecMerge2024UpgraderDAO, CCorporationsBaseDAO, 275, SME_RDEC_UPGRADE_COLUMNS);

}  // namespace Dovu::DataAccess::TaxationData
