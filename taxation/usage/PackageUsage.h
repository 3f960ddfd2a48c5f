#pragma once

#include <taxation/core/BusinessObjectBase.h>
#include <taxation/platform/Identifiers.h>

#include <list>

namespace Dovu::BusinessRules::Taxation {

/// The businesses that count as users of a package, each once and in order of id. The list is never stored.
class DOVU_API CPackageUsage : public CBusinessObjectBase {
public:
    long GetNumberOfClientsInUse() const { return static_cast<long>(m_clients.size()); }
    std::list<KOMA_INT_REF> GetClientsInUse() const { return m_clients; }

    /// Also resets `IsPopulated`.
    void Clear() override;
    /// True also when there are none.
    bool Populate() override;
    bool Persist() override { return false; }

private:
    virtual std::list<KOMA_INT_REF> ReadClients() const = 0;

    std::list<KOMA_INT_REF> m_clients;
};

/// The companies that the host has listed in the package file, VOKPELTD.NQL.
class DOVU_API CLimitedCompanyPackageUsage final : public CPackageUsage {
public:
    static counted_ptr<CLimitedCompanyPackageUsage> Create();

private:
    CLimitedCompanyPackageUsage() = default;
    std::list<KOMA_INT_REF> ReadClients() const override;
};

/// The businesses that have a non-resident record, of any type, for a tax year.
class DOVU_API CNonResidentPackageUsage final : public CPackageUsage {
public:
    static counted_ptr<CNonResidentPackageUsage> Create(long taxYear);

private:
    explicit CNonResidentPackageUsage(long taxYear) : m_taxYear(taxYear) {}
    std::list<KOMA_INT_REF> ReadClients() const override;

    long m_taxYear;
};

/// The businesses that are in either of the two lists above.
class DOVU_API CBusinessTaxPackageUsage final : public CPackageUsage {
public:
    static counted_ptr<CBusinessTaxPackageUsage> Create(long taxYear);

private:
    explicit CBusinessTaxPackageUsage(long taxYear) : m_taxYear(taxYear) {}
    std::list<KOMA_INT_REF> ReadClients() const override;

    long m_taxYear;
};

}  // namespace Dovu::BusinessRules::Taxation
