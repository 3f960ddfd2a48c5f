#pragma once

#include <taxation/corptax/CTAPPage.h>
#include <taxation/platform/records/ReturnPageRecords.h>

namespace Dovu::BusinessRules::Taxation {

#define EXPORTER_INFORMATION_FIELDS(FIELD)      \
    FIELD(bool, GoodsFlag, ExpInfo_Goods)       \
    FIELD(bool, ServicesFlag, ExpInfo_Services) \
    FIELD(bool, NeitherFlag, ExpInfo_Neither)

/// Whether the company exported goods, services or neither in one CTAP.
class DOVU_API CExporterInformation final
    : public CCTAPPage<CExporterInformation, CCorporations_ExporterInformationDAO> {
public:
    bool HasData() const { return m_GoodsFlag || m_ServicesFlag || m_NeitherFlag; }

    /// Also resets `IsPopulated`.
    void Clear() override { ClearAndMarkUnread(); }

private:
    using CCTAPPage::CCTAPPage;
    DOVU_FIELDS(Fields, EXPORTER_INFORMATION_FIELDS)
};

}  // namespace Dovu::BusinessRules::Taxation
