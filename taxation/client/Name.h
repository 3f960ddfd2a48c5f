#pragma once

#include <taxation/core/BusinessObjectBase.h>
#include <taxation/core/Fields.h>
#include <taxation/platform/records/BusinessRecords.h>

#include <array>
#include <memory>
#include <string>

namespace Dovu::BusinessRules::Taxation {

/// What the names of all kinds of client have in common.
class DOVU_API CNameBase : public CBusinessObjectBase {
public:
    virtual std::string GetName() const = 0;
    virtual std::string GetFullName() const = 0;
    virtual std::string GetShortName() const = 0;
    /// The name that the client has chosen, or another when there is no such name.
    virtual std::string GetPreferredName() const = 0;
    /// The name that the client has chosen, or else the empty text.
    virtual std::string GetSelectedName() const = 0;

    const KOMA_INT_REF& GetClient() const { return m_client; }

    /// Neither a save nor `Clear` resets it.
    bool GetDataChanged() const { return m_dataChanged; }
    void SetDataChanged(bool changed) { m_dataChanged = changed; }

protected:
    explicit CNameBase(const KOMA_INT_REF& client) : m_client(client) {}

private:
    KOMA_INT_REF m_client;
    bool m_dataChanged = false;
};

/// The names of a business or a trust: a short name, and a full name and a trading name of up to
/// three lines each. Either of those is valid when it has a first line.
class DOVU_API CBusinessName final : public CNameBase {
public:
    enum TRADING_PREFIX_TYPE : int { PREFIX_TRADING_AS = 0, PREFIX_T_A = 1, PREFIX_NONE = 2 };
    enum NAME_TYPE : int { NAME_NOT_CHOSEN = 0, NAME_FULL = 1, NAME_SHORT = 2, NAME_TRADING = 3 };

    explicit CBusinessName(const KOMA_INT_REF& client) : CNameBase(client) {}

    /// The full name if it is valid, or else the short name.
    std::string GetName() const override;
    std::string GetFullName() const override;
    std::string GetShortName() const override { return m_shortName; }
    std::string GetPreferredName() const override;
    std::string GetSelectedName() const override;

    /// Line 1, 2 or 3, or for 0 the lines up to the first empty one, joined by blanks. Only the joined
    /// trading name takes the prefix. A name that is not valid is empty.
    std::string GetFullBusinessName(int line) const;
    std::string GetTradingName(int line, bool withPrefix) const;

    /// The lines as they are stored, valid or not.
    std::string GetFullBusName1() const { return m_fullName[0]; }
    std::string GetFullBusName2() const { return m_fullName[1]; }
    std::string GetFullBusName3() const { return m_fullName[2]; }
    std::string GetFullTradeName1() const { return m_tradingName[0]; }
    std::string GetFullTradeName2() const { return m_tradingName[1]; }
    std::string GetFullTradeName3() const { return m_tradingName[2]; }

    bool GetIsFullNameValid() const { return !m_fullName[0].empty(); }
    bool GetIsTradingNameValid() const { return !m_tradingName[0].empty(); }

    TRADING_PREFIX_TYPE GetFullApPrefix() const { return m_prefix; }
    TRADING_PREFIX_TYPE GetTradingPrefixType() const { return m_prefix; }
    std::string GetTradingPrefix() const;

    NAME_TYPE GetNameToUse() const { return m_nameToUse; }
    /// Marks the data as changed.
    void SetNameToUse(NAME_TYPE name);

    /// Also resets `IsPopulated`.
    void Clear() override;
    /// A stored choice that names nothing becomes the full name, and counts as a change.
    bool Populate() override;
    /// Writes the choice of name and nothing else. False unless the data has changed and the business
    /// has a record of full names.
    bool Persist() override;

private:
    void Load(const CBusinessInfo_full_namesDAO& names);

    std::string m_shortName;
    TRADING_PREFIX_TYPE m_prefix = PREFIX_NONE;
    NAME_TYPE m_nameToUse = NAME_NOT_CHOSEN;
    std::array<std::string, 3> m_fullName;
    std::array<std::string, 3> m_tradingName;
};

/// A person's name. The full name has the forenames, and every other form the initials.
class DOVU_API CPersonName final : public CNameBase {
public:
    explicit CPersonName(const KOMA_INT_REF& client) : CNameBase(client) {}

    std::string GetName() const override { return GetShortName(); }
    std::string GetFullName() const override;
    std::string GetShortName() const override;
    std::string GetPreferredName() const override { return GetShortName(); }
    std::string GetSelectedName() const override { return GetShortName(); }

    /// Also resets `IsPopulated`.
    void Clear() override;
    bool Populate() override;
    bool Persist() override { return false; }

    DOVU_PRIVATE_FIELDS(Fields, PERSONNEL_COLUMNS)
};

/// The name of any client: it holds a `CPersonName` or a `CBusinessName` and passes each request on.
/// A reference to any other kind of client holds neither, and gives empty texts, false and {0, 0}.
class DOVU_API CName final : public CBusinessObjectBase {
public:
    static counted_ptr<CName> Create(const KOMA_INT_REF& client);

    std::string GetName() const { return m_name ? m_name->GetName() : ""; }
    std::string GetFullName() const { return m_name ? m_name->GetFullName() : ""; }
    std::string GetShortName() const { return m_name ? m_name->GetShortName() : ""; }
    std::string GetPreferredName() const { return m_name ? m_name->GetPreferredName() : ""; }
    std::string GetSelectedName() const { return m_name ? m_name->GetSelectedName() : ""; }

    const KOMA_INT_REF& GetClient() const;
    bool GetDataChanged() const { return m_name && m_name->GetDataChanged(); }
    void SetDataChanged(bool changed);

    /// Null when the client is of the other kind. The name lives as long as this object.
    CBusinessName* GetBusinessName() const { return dynamic_cast<CBusinessName*>(m_name.get()); }
    CPersonName* GetPersonName() const { return dynamic_cast<CPersonName*>(m_name.get()); }

    /// Also resets `IsPopulated`.
    void Clear() override;
    bool Populate() override { return m_name && m_name->Populate(); }
    bool Persist() override { return m_name && m_name->Persist(); }

private:
    explicit CName(const KOMA_INT_REF& client);

    std::unique_ptr<CNameBase> m_name;
};

}  // namespace Dovu::BusinessRules::Taxation
