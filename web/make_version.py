#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Mindwell developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes one version of the page: make_version.py STAGE OUTPUT.

Every file of STAGE but the page (index.html) and the service worker (sw.js) is written to OUTPUT
under a name holding a hash of its content, such as page.0123456789.js, and every reference to it
in the other files is rewritten to that name. A browser or a cache can then keep such a file for
ever: a new version has new names, so that no visitor gets a new page with an old stylesheet or
an old core. The service worker gets the version's name and files, with each file's SHA-256, so
that it keeps one version whole. Each file that compresses gets a gzip and a brotli copy beside it
(name.gz, name.br) for hosts that serve them. A script's source map (name.js.map) takes its
script's new name with .map after it, and the script's line naming it says so; maps are for a
developer's tools, so the service worker does not keep them.

A stylesheet or a script (module or classic) that the page marks data-inline is written into the
page instead, so that its first click waits for no other file, and the page's
Content-Security-Policy allows exactly those texts by their SHA-256, as it allows no other inline
script or style.
"""
import base64
import gzip
import hashlib
import json
import re
import shutil
import subprocess
import sys
from pathlib import Path

PAGE = "index.html"
WORKER = "sw.js"
# Files whose text may name other files; the rest are pictures and WebAssembly.
TEXT_SUFFIXES = {".html", ".css", ".js", ".webmanifest", ".svg"}
COMPRESSED_SUFFIXES = TEXT_SUFFIXES | {".wasm"}
HASH_LENGTH = 10
MAP_SUFFIX = ".map"
# The service worker's line that the build replaces with the version's name and files.
WORKER_VERSION = re.compile(r"^const VERSION = .*;$", re.MULTILINE)
INLINED = re.compile(r'<link rel="stylesheet" href="([^"]+)" data-inline>'
                     r'|<script( type="module")? src="([^"]+)" data-inline></script>')
POLICY = re.compile(r'(<meta http-equiv="Content-Security-Policy" content=")([^"]*)(")')


def reference(name):
    """A file's name where the text refers to it: alone between quotes, slashes, parentheses,
    commas or spaces, so that core.js does not match inside mindwell_core.js."""
    return re.compile(r"(?<=[\"'`(/,\s])" + re.escape(name) + r"(?=[\"'`)?#,\s])")


def hashed_name(name, content):
    digest = hashlib.sha256(content).hexdigest()[:HASH_LENGTH]
    stem, dot, suffix = name.rpartition(".")
    return f"{stem}.{digest}.{suffix}"


def in_dependency_order(contents):
    """The names of the hashed files, each after every file its text names: a file's name
    depends on the names it holds. A cycle cannot be named by content and stops the build."""
    hashed = [name for name in contents if name not in (PAGE, WORKER)]
    needs = {
        name: {other for other in hashed if other != name and Path(name).suffix in TEXT_SUFFIXES
               and reference(other).search(contents[name].decode("utf-8"))}
        for name in hashed
    }
    ordered = []
    while needs:
        ready = sorted(name for name, wanted in needs.items() if wanted <= set(ordered))
        if not ready:
            sys.exit(f"make_version.py: these files refer to each other in a cycle: {sorted(needs)}")
        ordered += ready
        for name in ready:
            del needs[name]
    return ordered


def with_references(name, content, names):
    if Path(name).suffix not in TEXT_SUFFIXES:
        return content
    text = content.decode("utf-8")
    for old, new in names.items():
        text = reference(old).sub(new, text)
    return text.encode("utf-8")


def with_source_map(name, new_name, content):
    """The script's content naming its map by the script's new name: the name is made from the
    content with the old one, which the map's name follows from."""
    line = f"//# sourceMappingURL={name}{MAP_SUFFIX}".encode("utf-8")
    if not name.endswith(".js") or line not in content:
        return content
    return content.replace(line, f"//# sourceMappingURL={new_name}{MAP_SUFFIX}".encode("utf-8"))


def allowing(policy, directive, sources):
    """The policy with these sources added to one of its directives, which it must have."""
    parts = [part.strip() for part in policy.split(";")]
    found = [i for i, part in enumerate(parts) if part.split()[:1] == [directive]]
    if len(found) != 1:
        sys.exit(f"make_version.py: {PAGE}'s Content-Security-Policy should have one {directive}")
    parts[found[0]] = " ".join([parts[found[0]], *sources])
    return "; ".join(parts)


def inlined(page, written):
    """The page with the files it marks data-inline written into it, and those files' names."""
    allowed = {"style-src": [], "script-src": []}
    taken = set()

    def take(match):
        sheet, module, script = match.groups()
        name = sheet or script
        if name not in written:
            sys.exit(f"make_version.py: {PAGE} inlines {name}, which the stage does not have")
        text = written[name].decode("utf-8")
        tag, directive = ("style", "style-src") if sheet else ("script", "script-src")
        # The browser's parser ends the element at the first closing tag, whatever is around it.
        if f"</{tag}" in text.lower():
            sys.exit(f"make_version.py: {name} holds </{tag} and cannot be written into {PAGE}")
        digest = base64.b64encode(hashlib.sha256(text.encode("utf-8")).digest()).decode("ascii")
        allowed[directive].append(f"'sha256-{digest}'")
        taken.add(name)
        return f"<style>{text}</style>" if sheet else f"<script{module or ''}>{text}</script>"

    text = INLINED.sub(take, page.decode("utf-8"))
    policy = POLICY.search(text)
    if policy is None:
        sys.exit(f"make_version.py: {PAGE} has no Content-Security-Policy to allow its inline files")
    rules = policy.group(2)
    for directive, sources in allowed.items():
        if sources:
            rules = allowing(rules, directive, sources)
    text = text[:policy.start(2)] + rules + text[policy.end(2):]
    return text.encode("utf-8"), taken


def write_compressed(path):
    if path.suffix not in COMPRESSED_SUFFIXES:
        return
    content = path.read_bytes()
    Path(f"{path}.gz").write_bytes(gzip.compress(content, compresslevel=9, mtime=0))
    subprocess.run(["brotli", "--best", "--force", "--keep", str(path)], check=True)


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: make_version.py STAGE OUTPUT")
    stage, output = Path(sys.argv[1]), Path(sys.argv[2])
    everything = {path.name: path.read_bytes() for path in sorted(stage.iterdir()) if path.is_file()}
    maps = {name: content for name, content in everything.items() if name.endswith(MAP_SUFFIX)}
    contents = {name: content for name, content in everything.items() if name not in maps}
    for needed in (PAGE, WORKER):
        if needed not in contents:
            sys.exit(f"make_version.py: {stage} has no {needed}")

    names = {}
    written = {}
    for name in in_dependency_order(contents):
        content = with_references(name, contents[name], names)
        names[name] = hashed_name(name, content)
        written[names[name]] = with_source_map(name, names[name], content)
    page, taken = inlined(with_references(PAGE, contents[PAGE], names), written)
    for name in taken:
        del written[name]
    written[PAGE] = page

    files = {("./" if name == PAGE else name): hashlib.sha256(content).hexdigest()
             for name, content in sorted(written.items())}
    version = hashlib.sha256(json.dumps(files, sort_keys=True).encode("utf-8")).hexdigest()
    worker_text = contents[WORKER].decode("utf-8")
    stamp = f"const VERSION = {json.dumps({'name': version[:HASH_LENGTH], 'files': files})};"
    worker, count = WORKER_VERSION.subn(lambda _: stamp, worker_text)
    if count != 1:
        sys.exit(f"make_version.py: {WORKER} should have one line starting 'const VERSION = '")
    written[WORKER] = worker.encode("utf-8")
    for name, content in maps.items():
        script = name.removesuffix(MAP_SUFFIX)
        if script not in names:
            sys.exit(f"make_version.py: {name} is the map of no script in {stage}")
        written[names[script] + MAP_SUFFIX] = content

    if output.exists():
        shutil.rmtree(output)
    output.mkdir(parents=True)
    for name, content in written.items():
        (output / name).write_bytes(content)
        write_compressed(output / name)


if __name__ == "__main__":
    main()
