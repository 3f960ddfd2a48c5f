using System;
using System.Collections.Generic;
using System.Runtime.InteropServices;
using System.Text;

namespace Dovu.BusinessRules.Taxation.ManagedWrapper
{
    /// <summary>The native library's character set, which not every runtime has among its code pages.</summary>
    internal static class Windows1252
    {
        // The bytes from 0x80 to 0x9F; every other byte is its own code point. So are the five here that
        // have no character, so that any stored text comes back as it was.
        private const int FirstSpecial = 0x80;
        private const string Specials =
            "\u20AC\u0081\u201A\u0192\u201E\u2026\u2020\u2021\u02C6\u2030\u0160\u2039\u0152\u008D\u017D\u008F" +
            "\u0090\u2018\u2019\u201C\u201D\u2022\u2013\u2014\u02DC\u2122\u0161\u203A\u0153\u009D\u017E\u0178";

        /// <summary>
        /// The bytes and a closing zero. A character that the set lacks becomes a question mark, one also for a
        /// character that .NET holds as two code units, such as an emoji.
        /// </summary>
        public static byte[] Encode(string text)
        {
            var bytes = new List<byte>(text.Length + 1);
            for (int i = 0; i < text.Length; ++i)
            {
                bytes.Add(ToByte(text[i]));
                if (char.IsSurrogatePair(text, i)) ++i;
            }
            bytes.Add(0);
            return bytes.ToArray();
        }

        /// <summary>Reads up to a zero.</summary>
        public static string Decode(IntPtr bytes)
        {
            var text = new StringBuilder();
            for (byte next; (next = Marshal.ReadByte(bytes, text.Length)) != 0;) text.Append(ToChar(next));
            return text.ToString();
        }

        private static bool IsSpecial(int code) => code >= FirstSpecial && code < FirstSpecial + Specials.Length;

        private static char ToChar(byte code) => IsSpecial(code) ? Specials[code - FirstSpecial] : (char)code;

        private static byte ToByte(char character)
        {
            if (character <= byte.MaxValue && !IsSpecial(character)) return (byte)character;
            int place = Specials.IndexOf(character);
            return (byte)(place < 0 ? '?' : FirstSpecial + place);
        }
    }
}
