#!/usr/bin/env python3
"""The class server end to end, against a PostgreSQL this test starts itself.

Usage: test_class_server.py FORMIVIA CLASS_CLIENT

The program's command line (--server, --set-up, --send-local) and PCs of a class played by
formivia-class-client, which records checks through the same history the window uses. The
server is read back with psql as its administrator.
"""
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
PGCLUSTER = os.path.join(HERE, "pgcluster.sh")
FORMIVIA = CLIENT = None


class Cluster:
    """A PostgreSQL on a Unix socket in a temporary folder, with the two login roles a
    school gives its PCs: aula (pupils) and maestra (teacher)."""

    def __init__(self):
        self.dir = tempfile.mkdtemp(prefix="formivia-pg-")
        os.chmod(self.dir, 0o755)
        self.start()
        self.socket = os.path.join(self.dir, "socket")

    def start(self):
        subprocess.run([PGCLUSTER, "start", self.dir], check=True)

    def stop(self):
        subprocess.run([PGCLUSTER, "stop", self.dir], check=True)

    def psql(self, sql, db="postgres", check=True):
        r = subprocess.run([PGCLUSTER, "psql", self.dir, "-d", db, "-At", "-c", sql],
                           capture_output=True, text=True)
        if check and r.returncode != 0:
            raise AssertionError(f"psql {sql!r}: {r.stderr}")
        return r

    def value(self, sql, db):
        return self.psql(sql, db).stdout.strip()

    def remove(self):
        try:
            self.stop()
        except subprocess.CalledProcessError:
            pass
        shutil.rmtree(self.dir, ignore_errors=True)


class ClassServerTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.pg = Cluster()
        cls.home = tempfile.mkdtemp(prefix="formivia-home-")
        cls.pgpass = os.path.join(cls.home, ".pgpass")
        with open(cls.pgpass, "w") as f:
            f.write("*:*:*:aula:segreto-aula\n*:*:*:maestra:segreto-maestra\n"
                    "*:*:*:sbagliato:non-questa\n")
        os.chmod(cls.pgpass, 0o600)
        cls.dbs = 0

    @classmethod
    def tearDownClass(cls):
        cls.pg.remove()
        shutil.rmtree(cls.home, ignore_errors=True)

    def setUp(self):
        # Each test its own database and its own PCs' folders and settings.
        type(self).dbs += 1
        self.db = f"classe{self.dbs}"
        self.pg.psql(f"CREATE DATABASE {self.db}")
        self.work = tempfile.mkdtemp(prefix="formivia-pc-", dir=self.home)
        self.env = dict(os.environ, HOME=self.home, PGPASSFILE=self.pgpass,
                        XDG_CONFIG_HOME=os.path.join(self.work, "config"),
                        XDG_DATA_HOME=os.path.join(self.work, "data"),
                        QT_QPA_PLATFORM="offscreen", LC_ALL="C.UTF-8")
        self.settings = os.path.join(self.work, "config", "formivia", "formivia.ini")

    def url(self, user, db=None):
        return f"postgresql:///{db or self.db}?host={self.pg.socket}&user={user}"

    def formivia(self, *args, env=None):
        return subprocess.run([FORMIVIA, *args], capture_output=True, text=True,
                              env=env or self.env, timeout=120)

    def client(self, user, folder, pupil, checks, pause_ms=0, wait_s=60):
        return subprocess.run([CLIENT, self.url(user), os.path.join(self.work, folder), pupil,
                               str(checks), str(pause_ms), str(wait_s)],
                              capture_output=True, text=True, env=self.env, timeout=600)

    def set_up_server(self):
        r = self.formivia("--server", self.url("postgres"), "--set-up")
        self.assertEqual(r.returncode, 0, r.stderr)
        if not getattr(type(self), "roles", False):
            self.pg.psql("CREATE ROLE aula LOGIN PASSWORD 'segreto-aula' IN ROLE formivia_alunni")
            self.pg.psql("CREATE ROLE maestra LOGIN PASSWORD 'segreto-maestra' "
                         "IN ROLE formivia_insegnante")
            self.pg.psql("CREATE ROLE sbagliato LOGIN PASSWORD 'quella-giusta' "
                         "IN ROLE formivia_alunni")
            type(self).roles = True
        return r

    def count(self, sql):
        return int(self.pg.value(sql, self.db))

    def assert_each_once(self, expected):
        """`expected` checks on the server, none twice, their boxes and totals agreeing."""
        self.assertEqual(self.count("SELECT count(*) FROM checks"), expected)
        self.assertEqual(self.count("SELECT count(DISTINCT uid) FROM checks"), expected)
        self.assertEqual(self.count("SELECT count(*) FROM boxes"), 2 * expected)
        self.assertEqual(self.count("SELECT coalesce(sum(checks), 0) FROM kind_totals"), expected)

    def test_set_up_and_roles(self):
        first = self.set_up_server()
        self.assertIn("è pronto", first.stdout)
        again = self.set_up_server()
        self.assertIn("già pronto", again.stdout)
        self.assertEqual(self.count("SELECT version FROM formivia_schema"), 1)
        # A pupil's PC adds its pupil and its checks and reads the class.
        r = self.client("aula", "pc1", "Anna", 5)
        self.assertEqual(r.returncode, 0, r.stderr)
        self.assert_each_once(5)
        # The server itself refuses the pupils' role what only the teacher may do.
        for sql in ("DELETE FROM checks", "UPDATE pupils SET name = 'X'", "DELETE FROM pupils",
                    "DELETE FROM kind_totals", "UPDATE kind_totals SET checks = 0"):
            r = self.pg.psql(f"SET ROLE aula; {sql}", self.db, check=False)
            self.assertNotEqual(r.returncode, 0, sql)
            self.assertIn("permission denied", r.stderr, sql)
        self.assert_each_once(5)
        # The teacher's role may.
        self.pg.psql("SET ROLE maestra; UPDATE pupils SET name = 'Anna B.', folded = 'anna b.'",
                     self.db)
        self.pg.psql("SET ROLE maestra; DELETE FROM checks; DELETE FROM kind_totals", self.db)
        self.assert_each_once(0)

    def test_bad_input_changes_nothing(self):
        self.set_up_server()
        self.pg.psql(f"CREATE DATABASE {self.db}_altro")
        self.pg.psql("CREATE TABLE fatture(id integer); INSERT INTO fatture VALUES (7)",
                     f"{self.db}_altro")
        self.pg.psql(f"CREATE DATABASE {self.db}_nuovo")
        self.pg.psql("CREATE TABLE formivia_schema(version integer); "
                     "INSERT INTO formivia_schema VALUES (99); "
                     "GRANT SELECT ON formivia_schema TO formivia_alunni", f"{self.db}_nuovo")
        self.pg.psql(f"CREATE DATABASE {self.db}_vuoto")
        cases = [
            # (arguments, exit code, words of the one sentence)
            (["--server", f"postgresql://aula:segreto-aula@localhost/{self.db}"], 2,
             "contiene una password"),
            (["--server", self.url("aula") + "&password=segreto-aula"], 2,
             "contiene una password"),
            (["--server", self.url("sbagliato")], 1, "non accetta l'utente o la password"),
            (["--server", self.url("nessuno")], 1, "non accetta l'utente o la password"),
            (["--server", f"postgresql://host-che-non-esiste.invalid/{self.db}?user=aula"], 1,
             "non si trova in rete"),
            (["--server", self.url("aula", f"{self.db}_altro")], 1, "un altro programma"),
            (["--server", self.url("postgres", f"{self.db}_altro"), "--set-up"], 1,
             "un altro programma"),
            (["--server", self.url("aula", f"{self.db}_nuovo")], 1, "più recente"),
            (["--server", self.url("postgres", f"{self.db}_nuovo"), "--set-up"], 1,
             "più recente"),
            (["--server", self.url("aula", f"{self.db}_vuoto")], 1, "--set-up"),
            (["--server", "servizio-che-non-esiste"], 2, "Il servizio servizio-che-non-esiste"),
            (["--server", "non è un nome"], 2, "né il nome di un servizio"),
            (["--server", self.url("aula") + "&opzione=1"], 2, "opzione che Formivia non usa"),
            (["--send-local"], 2, "manca --server"),
        ]
        for args, code, words in cases:
            with self.subTest(args=args):
                r = self.formivia(*args)
                self.assertEqual(r.returncode, code, r.stdout + r.stderr)
                lines = r.stderr.strip().splitlines()
                self.assertEqual(len(lines), 1, r.stderr)
                self.assertIn(words, lines[0])
                self.assertNotIn("segreto", r.stdout + r.stderr)
                self.assertFalse(os.path.exists(self.settings), "settings written")
        # The other program's tables and the newer schema are as they were.
        self.assertEqual(self.pg.value("SELECT string_agg(tablename, ',') FROM pg_tables "
                                       "WHERE schemaname = 'public'", f"{self.db}_altro"),
                         "fatture")
        self.assertEqual(self.pg.value("SELECT string_agg(tablename, ',') FROM pg_tables "
                                       "WHERE schemaname = 'public'", f"{self.db}_nuovo"),
                         "formivia_schema")
        # A name the class has already, however written, is refused by one sentence.
        self.assertEqual(self.client("aula", "pc1", "Anna", 1).returncode, 0)
        r = self.client("aula", "pc2", "ANNA", 1)
        self.assertEqual(r.returncode, 2)
        self.assertIn("C'è già un alunno che si chiama Anna", r.stderr)
        self.assertEqual(self.count("SELECT count(*) FROM pupils"), 1)
        # And a good address is kept, without anything secret.
        r = self.formivia("--server", self.url("aula"))
        self.assertEqual(r.returncode, 0, r.stderr)
        with open(self.settings) as f:
            kept = f.read()
        self.assertIn(f"user=aula", kept)
        self.assertNotIn("segreto", kept)

    def test_two_pcs_at_once(self):
        self.set_up_server()
        # Both pupils exist first, so the two PCs only write checks at once.
        for pc, pupil in (("pc1", "Anna"), ("pc2", "Bruno")):
            self.assertEqual(self.client("aula", pc, pupil, 0).returncode, 0)
        procs = [subprocess.Popen([CLIENT, self.url("aula"), os.path.join(self.work, pc), pupil,
                                   "150"], env=self.env, stdout=subprocess.PIPE,
                                  stderr=subprocess.PIPE, text=True)
                 for pc, pupil in (("pc1", "Anna"), ("pc2", "Bruno"))]
        for p in procs:
            out, err = p.communicate(timeout=600)
            self.assertEqual(p.returncode, 0, err)
        self.assert_each_once(300)
        self.assertEqual(self.pg.value("SELECT string_agg(p.name || ':' || t.checks, ',' "
                                       "ORDER BY p.name) FROM kind_totals t JOIN pupils p "
                                       "ON p.id = t.pupil", self.db), "Anna:150,Bruno:150")

    def test_server_stopped_mid_lesson(self):
        self.set_up_server()
        made = 60
        lesson = subprocess.Popen([CLIENT, self.url("aula"), os.path.join(self.work, "pc1"),
                                   "Anna", str(made), "100", "120"], env=self.env,
                                  stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        # Wait for the first checks to reach the server, then take it away for a while.
        deadline = time.monotonic() + 120
        while self.count("SELECT count(*) FROM checks") < 5:
            self.assertLess(time.monotonic(), deadline, "no check reached the server")
            time.sleep(0.1)
        self.pg.stop()
        time.sleep(2)
        self.pg.start()
        out, err = lesson.communicate(timeout=600)
        self.assertEqual(lesson.returncode, 0, err)
        self.assertIn(f"recorded {made} waiting 0", out)
        on_server = self.count("SELECT count(*) FROM checks")
        print(f"server stopped mid-lesson: checks made {made}, on the server {on_server}",
              file=sys.stderr)
        self.assert_each_once(made)

    def test_started_while_server_away(self):
        self.set_up_server()
        self.assertEqual(self.client("aula", "pc1", "Anna", 1).returncode, 0)
        self.pg.stop()
        try:
            # The PC knows its class from the last time: Anna plays, her checks wait.
            r = self.client("aula", "pc1", "Anna", 5, 0, 0)
            self.assertEqual(r.returncode, 1, r.stderr)
            self.assertIn("recorded 5 waiting 5", r.stdout)
        finally:
            self.pg.start()
        r = self.client("aula", "pc1", "Anna", 0)
        self.assertEqual(r.returncode, 0, r.stderr)
        self.assert_each_once(6)
        self.assertEqual(self.pg.value("SELECT string_agg(p.name || ':' || t.checks, ',') "
                                       "FROM kind_totals t JOIN pupils p ON p.id = t.pupil",
                                       self.db), "Anna:6")

    def test_killed_while_sending(self):
        self.set_up_server()
        self.assertEqual(self.client("aula", "pc1", "Anna", 0).returncode, 0)
        # The server refuses the pupils' checks for a while: they wait in the PC's outbox.
        self.pg.psql("REVOKE INSERT ON checks FROM formivia_alunni", self.db)
        made = 1500
        r = self.client("aula", "pc1", "Anna", made, 0, 0)
        self.assertEqual(r.returncode, 1)
        self.assertIn(f"waiting {made}", r.stdout)
        self.assert_each_once(0)
        self.pg.psql("GRANT INSERT ON checks TO formivia_alunni", self.db)
        # The PC starts again and is killed while it sends.
        sending = subprocess.Popen([CLIENT, self.url("aula"), os.path.join(self.work, "pc1"),
                                    "Anna", "0"], env=self.env, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        deadline = time.monotonic() + 120
        while self.count("SELECT count(*) FROM checks") < 100 and sending.poll() is None:
            self.assertLess(time.monotonic(), deadline)
            time.sleep(0.01)
        sending.send_signal(signal.SIGKILL)
        sending.wait()
        sent = self.count("SELECT count(*) FROM checks")
        print(f"killed while sending: {sent} of {made} on the server", file=sys.stderr)
        r = self.client("aula", "pc1", "Anna", 0)
        self.assertEqual(r.returncode, 0, r.stderr)
        self.assert_each_once(made)

    def test_local_history_sent_twice(self):
        self.set_up_server()
        # The class has Anna already (another PC); this PC has anna and Carlo of its own.
        self.assertEqual(self.client("aula", "pc1", "Anna", 3).returncode, 0)
        local = os.path.join(self.work, "data", "org.formivia.Formivia")
        for pupil, n in (("anna", 20), ("Carlo", 10)):
            r = subprocess.run([CLIENT, "-", local, pupil, str(n)], capture_output=True,
                               text=True, env=self.env)
            self.assertEqual(r.returncode, 0, r.stderr)
        r = self.formivia("--server", self.url("aula"), "--send-local")
        self.assertEqual(r.returncode, 0, r.stderr)
        self.assertIn("30 controlli nuovi, 0 c'erano già, 2 alunni", r.stdout)
        r = self.formivia("--server", self.url("aula"), "--send-local")
        self.assertEqual(r.returncode, 0, r.stderr)
        self.assertIn("0 controlli nuovi, 30 c'erano già, 2 alunni", r.stdout)
        self.assert_each_once(33)
        # anna is the class's Anna: matched by name, not a second pupil.
        self.assertEqual(self.pg.value("SELECT string_agg(p.name || ':' || t.checks, ',' "
                                       "ORDER BY p.name) FROM kind_totals t JOIN pupils p "
                                       "ON p.id = t.pupil", self.db), "Anna:23,Carlo:10")
        # Sending needs no settings and leaves none.
        self.assertFalse(os.path.exists(self.settings))


if __name__ == "__main__":
    FORMIVIA, CLIENT = sys.argv[1], sys.argv[2]
    unittest.main(argv=sys.argv[:1], verbosity=2)
