using System;
using System.Collections.Generic;
using System.Diagnostics;
using System.IO;
using System.Linq;
using System.Reflection;
using System.Runtime.InteropServices;
using System.Text;
using System.Threading.Tasks;
using Dovu.BusinessRules.Taxation.ManagedWrapper;
using Dovu.DataAccess.TaxationData;
using NUnit.Framework;
using Bridge = Dovu.BusinessRules.Taxation.ManagedWrapper.CTaxBusinessObjectBrokerBridge;

namespace Dovu.Tests
{
    /// <summary>
    /// Gives each test clients of its own, which AddClients.cpp enters. The company's period has two CTAPs: the year
    /// 2022, which straddles a change of the s455 rate, and six months after its trade has ceased.
    /// </summary>
    public abstract class Fixture
    {
        protected const string DataDirectoryVariable = "DOVU_DATA_DIR";
        protected static readonly int Start = Day(1, 1, 2022), End = Day(30, 6, 2023);

        private const char Person = (char)1, Business = (char)2;
        private static readonly string Program = typeof(Fixture).Assembly.Location;

        protected static string DataDirectory { get; } = Path.Combine(Path.GetTempPath(), $"dovu-{Guid.NewGuid()}");
        protected static KOMAIntRef Company { get; private set; }
        protected static int Period { get; private set; }
        protected static KOMAIntRef Shareholder { get; private set; }
        protected static KOMAIntRef SoleTrade { get; private set; }

        private static string Clients { get; set; }

        [SetUp]
        public void AddClients() => AddClientsTo(DataDirectory);

        [TestFixtureTearDown]
        public void RemoveDataDirectory() => Directory.Delete(DataDirectory, recursive: true);

        protected static DateTime Date(int day, int month, int year) => new DateTime(year, month, day);
        protected static int Day(int day, int month, int year) => (Date(day, month, year) - Date(31, 12, 1899)).Days;

        /// <summary>
        /// Has the native part of the host set another data directory, which a new practice's clients then fill as
        /// they fill each test's; so the first of them has the number 1 in a directory that was empty.
        /// </summary>
        protected static void MoveToPractice(string directory)
        {
            AddClientsTo(directory);
            SetDataDirectory(directory);
        }

        /// <summary>Has the native part of the host set the data directory.</summary>
        protected static void SetDataDirectory(string directory) =>
            native_host_SetDataDirectory(Encoding.UTF8.GetBytes(directory + "\0"));

        [DllImport("libnative_host")]
        private static extern void native_host_SetDataDirectory(byte[] utf8);

        protected static CAssetCollection Import(string csv, KOMAIntRef client = null) =>
            Bridge.GetAssetCollectionFromCSV(client ?? Company, Start, End, csv, out var errors, out var headers);

        protected static CAsset NewAsset() => Import("Group,Description\n1,Lathe").GetAsset(0);

        /// <summary>
        /// Runs a static method, which may assert, in a new process that has the same clients. Gives what that
        /// process wrote to standard error.
        /// </summary>
        protected static string InAnotherProcess(Action check)
        {
            Run("mono", $"\"{Program}\" {check.Method.DeclaringType} {check.Method.Name} {Clients}", out string errors);
            return errors;
        }

        /// <summary>Has another process make the store refuse every write to the table, or allow them again.</summary>
        protected static void RefuseWrites(string table, bool refused = true) =>
            Sql(from write in new[] { "INSERT", "UPDATE", "DELETE" }
                select refused ? $"CREATE TRIGGER refuse_{table}_{write} BEFORE {write} ON {table} BEGIN " +
                                     "SELECT RAISE(ABORT, 'write refused'); END"
                               : $"DROP TRIGGER refuse_{table}_{write}");

        /// <summary>
        /// A statement that fails unless the store passes its integrity check: the absolute value of the least
        /// integer overflows.
        /// </summary>
        protected const string IntegrityCheck =
            "SELECT CASE WHEN (SELECT group_concat(integrity_check) FROM pragma_integrity_check) = 'ok' THEN 0 " +
            "ELSE abs(-9223372036854775807 - 1) END";

        /// <summary>Has another process hide the table from the library, or show it again.</summary>
        protected static void HideTable(string table, bool hidden = true) =>
            Sql(new[] { hidden ? $"ALTER TABLE {table} RENAME TO hidden_{table}"
                               : $"ALTER TABLE hidden_{table} RENAME TO {table}" });

        /// <summary>Has another process run the statements on the store, as another host's own writes.</summary>
        protected static void Sql(IEnumerable<string> statements) =>
            Run(Path.Combine(Path.GetDirectoryName(Program), "store_sql"),
                string.Join(" ", from statement in statements select $"\"{statement}\""), out string errors);

        private static void Main(string[] args)
        {
            TakeClients(args.Skip(2).ToArray());
            Type.GetType(args[0]).GetMethod(args[1], BindingFlags.Static | BindingFlags.NonPublic).Invoke(null, null);
        }

        private static void AddClientsTo(string directory)
        {
            Environment.SetEnvironmentVariable(DataDirectoryVariable, directory);
            Clients = Run(Path.Combine(Path.GetDirectoryName(Program), "add_clients"), "", out string errors).Trim();
            TakeClients(Clients.Split());
        }

        private static void TakeClients(string[] numbers)
        {
            Company = new KOMAIntRef(Business, int.Parse(numbers[0]));
            Period = int.Parse(numbers[1]);
            Shareholder = new KOMAIntRef(Person, int.Parse(numbers[2]));
            SoleTrade = new KOMAIntRef(Business, int.Parse(numbers[3]));
        }

        private static string Run(string program, string arguments, out string errors)
        {
            var start = new ProcessStartInfo(program, arguments)
            {
                UseShellExecute = false,
                RedirectStandardOutput = true,
                RedirectStandardError = true,
            };
            using (Process process = Process.Start(start))
            {
                Task<string> errorText = process.StandardError.ReadToEndAsync();
                string output = process.StandardOutput.ReadToEnd();
                process.WaitForExit();
                errors = errorText.Result;
                Assert.AreEqual(0, process.ExitCode, $"{program} {arguments}\n{errors}");
                return output;
            }
        }
    }
}
