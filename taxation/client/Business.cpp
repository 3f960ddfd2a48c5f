/*
 * Loads a business from three records that share its number, and copies or clears it group by
 * group: fields, full names and references. The legal form and base come from the business
 * information instead.
 */
#include <taxation/client/Business.h>
#include <taxation/platform/BusinessInformation.h>

namespace Dovu::BusinessRules::Taxation {

counted_ptr<CBusiness> CBusiness::Create(const KOMA_INT_REF& client) {
    return counted_ptr(new CBusiness(client.InternalId()));
}

counted_ptr<CBusiness> CBusiness::Clone() const {
    return counted_ptr(new CBusiness(*this));
}

// The copy constructor runs through here too, so a member added to the class must be copied here
// to reach Clone and UpdateBusiness.
CBusiness& CBusiness::operator=(const CBusiness& other) {
    m_businessNumber = other.m_businessNumber;
    m_tradeOrProfession = other.m_tradeOrProfession;
    CopyFields(other);
    CopyFullNames(other);
    CopyReferences(other);
    return *this;
}

// The business number stays, so a later Populate reads the same business.
void CBusiness::Clear() {
    m_tradeOrProfession = TRADE;
    ClearFields();
    ClearFullNames();
    ClearReferences();
}

bool CBusiness::Populate() {
    CBusinessBaseDAO business;
    business.SetBusiness_no(m_businessNumber);
    if (business.Read()) {
        LoadFields(business);
        // A capital T anywhere in the text means a trade; other text, even empty, means a
        // profession. With no record, the earlier value stays.
        m_tradeOrProfession = business.GetTrade_or_prof().find('T') != std::string::npos ? TRADE : PROFESSION;
    }

    CBusinessInfo_full_namesDAO names;
    names.SetBus_recno(m_businessNumber);
    if (names.Read()) LoadFullNames(names);

    CBusinessInfo_business_taxDAO references;
    references.SetBus_recno(m_businessNumber);
    if (references.Read()) LoadReferences(references);
    return true;
}

counted_ptr<CBusinessInfo> CBusinessInfo::Create(const KOMA_INT_REF& client) {
    return counted_ptr(new CBusinessInfo(client.InternalId()));
}

counted_ptr<CBusinessInfo> CBusinessInfo::Clone() const {
    return counted_ptr(new CBusinessInfo(*this));
}

counted_ptr<CBusinessType> CBusinessType::Create(const KOMA_INT_REF& client) {
    return counted_ptr(new CBusinessType(client));
}

// The false result does not mean failure: both values have been set by then.
bool CBusinessType::Populate() {
    const ZUNE_BUSINFO business = BusinessInformationOf(m_client);
    m_companyType = business.companyType;
    m_businessBase = business.businessBase;
    return false;
}

}  // namespace Dovu::BusinessRules::Taxation
