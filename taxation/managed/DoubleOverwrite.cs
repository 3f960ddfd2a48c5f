using System;
using static Dovu.BusinessRules.Taxation.ManagedWrapper.MarshalType;

namespace Dovu.BusinessRules.Taxation.ManagedWrapper
{
    /// <summary>
    /// An amount that the system works out and the user may overwrite. Two are equal only when the amount that does
    /// not count is the same too.
    /// </summary>
    public class CDoubleOverwrite : IEquatable<CDoubleOverwrite>
    {
        private double m_ValueOverwrite;
        private double m_Value;
        private bool m_Overwrite;

        public CDoubleOverwrite() { }

        public CDoubleOverwrite(CDoubleOverwrite other)
        {
            Assign(other);
        }

        internal CDoubleOverwrite(NativeAmount amount)
        {
            m_ValueOverwrite = amount.Overwrite;
            m_Value = amount.Calculated;
            m_Overwrite = amount.Overwritten != Flag.False;
        }

        /// <summary>Chooses which of the two amounts <see cref="Value"/> reads and writes, so set it first.</summary>
        public bool Overwrite { get => m_Overwrite; set => m_Overwrite = value; }

        /// <summary>The amount that counts.</summary>
        public double Value { get => GetValueToWriteTo(); set => GetValueToWriteTo() = value; }

        public void Assign(double value) => Value = value;

        public void Assign(CDoubleOverwrite other)
        {
            m_ValueOverwrite = other.m_ValueOverwrite;
            m_Value = other.m_Value;
            m_Overwrite = other.m_Overwrite;
        }

        public bool Equals(CDoubleOverwrite other) =>
            ReferenceEquals(this, other) ||
            (other != null && m_ValueOverwrite == other.m_ValueOverwrite && m_Value == other.m_Value &&
             m_Overwrite == other.m_Overwrite);

        public override bool Equals(object other) => Equals(other as CDoubleOverwrite);
        public override int GetHashCode() => Value.GetHashCode();

        public static bool operator ==(CDoubleOverwrite left, CDoubleOverwrite right) => Equals(left, right);
        public static bool operator !=(CDoubleOverwrite left, CDoubleOverwrite right) => !Equals(left, right);

        protected ref double GetValueToWriteTo()
        {
            if (m_Overwrite) return ref m_ValueOverwrite;
            return ref m_Value;
        }

        internal NativeAmount ToNative() =>
            new NativeAmount { Overwrite = m_ValueOverwrite, Calculated = m_Value, Overwritten = ToFlag(m_Overwrite) };
    }
}
