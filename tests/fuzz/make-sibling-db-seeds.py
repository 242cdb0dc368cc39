#!/usr/bin/env python3
"""Writes the seed corpus of the sibling_db fuzz target: SQLite files as the
sibling products keep them, and files whose tables are wrong, missing, of
other types, or whose stored queries try to write. Run from anywhere; it
rewrites tests/fuzz/corpus/sibling_db/seed-* (crashers found since stay)."""
import os
import sqlite3
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "corpus", "sibling_db")

DOMAINS = """CREATE TABLE domains (domainId INTEGER PRIMARY KEY, domainName TEXT, Created TEXT,
  currentPageRank TEXT, currentAlexaRank INTEGER, totalTags INTEGER, totalLinks INTEGER,
  diggStories INTEGER, blogRank INTEGER, thumbnail TEXT, pageDescription TEXT)"""
GROUPS = "CREATE TABLE groups (groupid INTEGER PRIMARY KEY, groupName TEXT, groupSql TEXT, sortOrder INTEGER)"
RELATIONS = "CREATE TABLE groupRelations (domainId INTEGER, groupId INTEGER)"
OPTIONS = "CREATE TABLE options (key TEXT, keyvalue TEXT)"
URLS = "CREATE TABLE urls (id INTEGER PRIMARY KEY, url TEXT)"
SUGGESTED = "CREATE TABLE suggested (id INTEGER PRIMARY KEY, urlid INTEGER, keyword TEXT, export INTEGER)"

DOMAIN_ROWS = [
    "INSERT INTO domains VALUES (1,'example.com','2008-01-02 03:04:05','5',1200,7,30,1,2,'/9j/4AAQ','A shop')",
    "INSERT INTO domains VALUES (2,'other.example.org',NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL)",
]
GROUP_ROWS = [
    "INSERT INTO groups VALUES (1,'Plain','',2)",
    "INSERT INTO groups VALUES (2,'Smart','SELECT * FROM domains WHERE totalLinks > 10',1)",
    "INSERT INTO groupRelations VALUES (1,1)",
    "INSERT INTO groupRelations VALUES (2,1)",
]
LEXMINT_ROWS = [
    "INSERT INTO urls VALUES (1,'http://www.example.com/')",
    "INSERT INTO urls VALUES (2,'http://other.example.org/')",
    "INSERT INTO suggested VALUES (1,1,'red shoes',1)",
    "INSERT INTO suggested VALUES (2,1,'blue shoes',0)",
    "INSERT INTO suggested VALUES (3,2,'caf\u00e9',1)",
]


def smart(sql):
    return [OPTIONS, "INSERT INTO groups VALUES (9,'Hostile',%s,0)" % quote(sql)]


def quote(s):
    return "'" + s.replace("'", "''") + "'"


SEEDS = {
    "domain-product": [DOMAINS, GROUPS, RELATIONS, OPTIONS] + DOMAIN_ROWS + GROUP_ROWS
    + ["INSERT INTO options VALUES ('version','1.0')"],
    "keyword-product": [URLS, SUGGESTED, OPTIONS] + LEXMINT_ROWS,
    "both-products": [DOMAINS, GROUPS, RELATIONS, OPTIONS, URLS, SUGGESTED] + DOMAIN_ROWS + GROUP_ROWS
    + LEXMINT_ROWS,
    "tables-without-columns": [OPTIONS, "CREATE TABLE groups (x)", "CREATE TABLE domains (y)", "CREATE TABLE urls (z)",
                               "CREATE TABLE suggested (w)", "INSERT INTO groups VALUES (1)",
                               "INSERT INTO urls VALUES (1)"],
    "columns-of-other-types": [DOMAINS, GROUPS, URLS, SUGGESTED, OPTIONS,
                               "INSERT INTO groups VALUES (1, x'00ff', 3.5, 'first')",
                               "INSERT INTO groups VALUES (2, NULL, x'53454c454354', NULL)",
                               "INSERT INTO urls VALUES (9223372036854775807, x'ff00fe')",
                               "INSERT INTO suggested VALUES (1, 9223372036854775807, 12.5, '1')",
                               "INSERT INTO domains (domainId, domainName, Created) VALUES (1, x'00', 'not a date')",
                               "INSERT INTO options VALUES (NULL, x'00')"],
    "views-instead-of-tables": ["CREATE TABLE base (a, b)", "INSERT INTO base VALUES (1, 'x')",
                                "CREATE VIEW groups AS SELECT a AS groupid, b AS groupName, "
                                "'SELECT b AS domainName FROM base' AS groupSql, a AS sortOrder FROM base",
                                "CREATE VIEW domains AS SELECT b AS domainName FROM base",
                                "CREATE VIEW urls AS SELECT a AS id, b AS url FROM base",
                                "CREATE VIEW options AS SELECT b AS key, a AS keyvalue FROM base"],
    "broken-view": [OPTIONS, "CREATE TABLE base (a)", "CREATE VIEW groups AS SELECT * FROM base",
                    "CREATE VIEW urls AS SELECT missingcol FROM base"],
    "options-table-odd": [OPTIONS, GROUPS, "INSERT INTO groups VALUES (1,'G','',0)", "INSERT INTO options VALUES ('version', NULL)",
                          "INSERT INTO options VALUES ('version', 'x')", "INSERT INTO options VALUES ('', '')"],
    "smart-group-writes": [DOMAINS, GROUPS, RELATIONS] + DOMAIN_ROWS + smart("DELETE FROM domains"),
    "smart-group-two-statements": [DOMAINS, GROUPS] + DOMAIN_ROWS + smart("SELECT 1; DROP TABLE domains"),
    "smart-group-pragma": [DOMAINS, GROUPS] + smart("PRAGMA user_version = 7"),
    "smart-group-attach": [DOMAINS, GROUPS] + smart("ATTACH DATABASE 'other.db' AS o"),
    "smart-group-begin": [DOMAINS, GROUPS] + smart("BEGIN IMMEDIATE"),
    "smart-group-vacuum": [DOMAINS, GROUPS] + smart("VACUUM"),
    "smart-group-cte": [DOMAINS, GROUPS] + smart(
        "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x+1 FROM c LIMIT 50) SELECT x AS domainName FROM c"),
    "smart-group-functions": [DOMAINS, GROUPS] + smart(
        "SELECT load_extension('x') AS domainName UNION SELECT randomblob(64) UNION SELECT sqlite_version()"),
    "smart-group-endless": [DOMAINS, GROUPS] + smart(
        "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x+1 FROM c) SELECT x AS domainName FROM c"),
    "smart-group-endless-count": [DOMAINS, GROUPS] + smart(
        "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x+1 FROM c) SELECT count(*) AS domainName FROM c"),
    "plain-group-huge-id": [DOMAINS, GROUPS, RELATIONS, OPTIONS, "INSERT INTO groups VALUES (9223372036854775807,'Big','',0)",
                            "INSERT INTO groups VALUES (-2147483649,'Small','',1)"],
    "trigger-on-read-tables": [DOMAINS, GROUPS, OPTIONS, "CREATE TABLE log (t)",
                               "CREATE TRIGGER t AFTER INSERT ON options BEGIN INSERT INTO log VALUES (1); END"],
}

PRAGMAS = {
    "wal-mode": "PRAGMA journal_mode=WAL",
    "user-version": "PRAGMA user_version=123456",
    "page-size-4096": "PRAGMA page_size=4096",
}


def write(name, statements, pragma=None):
    with tempfile.TemporaryDirectory() as tmp:
        path = os.path.join(tmp, "db")
        con = sqlite3.connect(path)
        # Small pages keep the seeds small.
        con.execute(pragma if pragma and "page_size" in pragma else "PRAGMA page_size=512")
        if pragma and "page_size" not in pragma:
            con.execute(pragma)
        for s in statements:
            con.execute(s)
        con.commit()
        if pragma and "WAL" in pragma:
            con.execute("PRAGMA wal_checkpoint(TRUNCATE)")
        con.close()
        with open(path, "rb") as f:
            data = f.read()
    with open(os.path.join(OUT, "seed-" + name), "wb") as f:
        f.write(data)


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, statements in SEEDS.items():
        write(name, statements)
    for name, pragma in PRAGMAS.items():
        write(name, SEEDS["both-products"], pragma)
    base = open(os.path.join(OUT, "seed-both-products"), "rb").read()
    extra = {
        "not-a-database": b"This is not a database file.\n",
        "empty-file": b"",
        "header-only": base[:100],
        "truncated": base[: len(base) // 2],
        "header-bad-page-size": base[:16] + b"\x00\x03" + base[18:],
        "corrupt-schema-page": base[:100] + bytes((b ^ 0x5A) for b in base[100:400]) + base[400:],
    }
    for name, data in extra.items():
        with open(os.path.join(OUT, "seed-" + name), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
