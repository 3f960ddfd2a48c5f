using System;
using static Dovu.BusinessRules.Taxation.ManagedWrapper.MarshalType;
using static Dovu.BusinessRules.Taxation.ManagedWrapper.NativeMethods;

namespace Dovu.BusinessRules.Taxation.ManagedWrapper
{
    /// <summary>The dates of the law. In a comparison the time of day counts, and theirs is midnight.</summary>
    public class CBusinessTaxLegislationDates
    {
        /// <summary><see cref="DateTime.MinValue"/> for a key that has no date.</summary>
        public static DateTime GetDate(DateId dateId) => marshal_from_DATE(Checked(dovu_GetLegislationDate(dateId)));

        public static bool IsDateAfter(DateId dateId, DateTime dateToCheck) => dateToCheck > GetDate(dateId);
        public static bool IsDateOnOrAfter(DateId dateId, DateTime dateToCheck) => dateToCheck >= GetDate(dateId);

        /// <summary>A period straddles its last day, but not its first.</summary>
        public static bool IsPeriodStraddlingDate(DateTime date, DateTime periodStartDate, DateTime periodEndDate) =>
            periodStartDate < date && date <= periodEndDate;

        public static bool IsPeriodStraddlingDate(DateId dateId, DateTime periodStartDate, DateTime periodEndDate) =>
            IsPeriodStraddlingDate(GetDate(dateId), periodStartDate, periodEndDate);
    }
}
