using static Dovu.BusinessRules.Taxation.ManagedWrapper.MarshalType;
using static Dovu.BusinessRules.Taxation.ManagedWrapper.NativeMethods;

namespace Dovu.BusinessRules.Taxation.ManagedWrapper
{
    /// <summary>The amounts, thresholds and percentages of the law. A key that has no value gives 0.</summary>
    public class CBusinessTaxLegislationValues
    {
        /// <summary>Pounds.</summary>
        public static double GetValue(MoneyId moneyId) => Checked(dovu_GetLegislationValue(moneyId));

        /// <summary>A fraction, except for the payable and first-year tax credits, which are in per cent.</summary>
        public static double GetPercentage(PercentageId percentageId) =>
            Checked(dovu_GetLegislationPercentage(percentageId));

        public static int GetNumber(NumberId numberId) => Checked(dovu_GetLegislationNumber(numberId));
    }
}
