namespace Dovu.BusinessRules.Taxation
{
    /// <summary>The number of a corporation-tax accounting period (CTAP) within its period of account.</summary>
    public enum CTAPNo
    {
        CTAP_UNDEFINED = -1,
        CTAP_TRADE_NA = 0,
        CTAP_FIRST = 1,
        CTAP_SECOND = 2,
        CTAP_THIRD = 3,
        CTAP_FOURTH = 4,
        CTAP_END = 999,
    }
}
