#!/usr/bin/env python3
"""Lists which folders of a library include which, and any include that breaks the ladder.

Usage: tools/folderincludes/folder_includes.py [LIBRARY] [--no-tests] [--top FOLDER]
LIBRARY is its path from the repository root ("KVRdata", "platform/core"). A file belongs to the
first folder below LIBRARY, and the folders of the code form a ladder: none includes a folder that
includes it. A folder's tests ("rent/tests", also "jet/recordset/tests" as "jet/tests") stand on
it: they may include their folder, the folders below it, the top FOLDER (the main window that
window tests open their windows in), the library's testsupport/ and other folders' tests (their
fixtures). The tests of a folder without code and the library's own tests/ may include any
folder, and so may testsupport/, the fixtures that several folders' tests share. The code includes
no tests. --no-tests leaves the tests out. Exit status 1 when an include breaks the ladder, 2 when
LIBRARY has no folder with sources.
"""
import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
SUPPORT = 'testsupport'


def folder_of(path, lib):
    base = pathlib.PurePosixPath(lib).parts
    parts = path.parts
    if len(parts) < len(base) + 2 or parts[:len(base)] != base:
        return None
    parts = parts[len(base):]
    if parts[0] != SUPPORT and 'tests' in parts[:-1]:
        return 'tests' if parts[0] == 'tests' else parts[0] + '/tests'
    return parts[0]


def is_test(folder):
    return folder == SUPPORT or folder == 'tests' or folder.endswith('/tests')


def edges(root, lib, with_tests):
    """The includes between folders and the folders that hold sources."""
    found, folders = {}, set()
    for f in sorted((root / lib).rglob('*')):
        if f.suffix not in ('.h', '.cpp'):
            continue
        src = folder_of(f.relative_to(root), lib)
        if src is None or (not with_tests and is_test(src)):
            continue
        folders.add(src)
        for inc in INCLUDE.findall(f.read_text(encoding='utf-8', errors='replace')):
            dst = folder_of(pathlib.PurePath(inc), lib)
            if dst and dst != src:
                found.setdefault((src, dst), []).append(str(f.relative_to(root)))
    return found, folders


def cycles(graph_edges):
    graph = {}
    for src, dst in graph_edges:
        graph.setdefault(src, set()).add(dst)
    result, state = [], {}

    def visit(node, stack):
        state[node] = 1
        stack.append(node)
        for nxt in sorted(graph.get(node, ())):
            if state.get(nxt) == 1:
                result.append(stack[stack.index(nxt):] + [nxt])
            elif nxt not in state:
                visit(nxt, stack)
        stack.pop()
        state[node] = 2

    for node in sorted(graph):
        if node not in state:
            visit(node, [])
    return result


def below(graph_edges, folder):
    """The code folders that folder stands on: those it reaches through its includes."""
    graph = {}
    for src, dst in graph_edges:
        if not is_test(src) and not is_test(dst):
            graph.setdefault(src, set()).add(dst)
    seen, todo = set(), [folder]
    while todo:
        for nxt in graph.get(todo.pop(), ()):
            if nxt not in seen:
                seen.add(nxt)
                todo.append(nxt)
    return seen


def allowed(src, dst, graph_edges, folders, top):
    """Whether the tests folder src may include dst."""
    if src in (SUPPORT, 'tests') or is_test(dst):
        return True
    area = src[:-len('/tests')]
    if area not in folders:
        return True
    return dst == top or area not in below(graph_edges, dst)


def upward(graph_edges, folders, top):
    """The includes of the tests' rules broken: code including tests, tests reaching above their folder."""
    result = []
    for (src, dst), files in sorted(graph_edges.items()):
        if is_test(src):
            ok = allowed(src, dst, graph_edges, folders, top)
        else:
            ok = not is_test(dst)
        if not ok:
            result.append((src, dst, files))
    return result


def main():
    argv = sys.argv[1:]
    top = None
    if '--top' in argv:
        at = argv.index('--top')
        top = argv[at + 1] if at + 1 < len(argv) else None
        del argv[at:at + 2]
    args = [a for a in argv if not a.startswith('--')]
    lib = args[0] if args else 'KVRZaklad'
    root = pathlib.Path(__file__).resolve().parents[2]
    found, folders = edges(root, lib, '--no-tests' not in argv)
    if not folders:
        # A misspelt library would otherwise pass as one without a cycle.
        print(f'no folder with sources below {lib}')
        return 2
    for (src, dst), files in sorted(found.items()):
        print(f'{src} -> {dst}  ({len(files)} files)')
    loops = cycles(found)
    for loop in loops:
        print('cycle: ' + ' -> '.join(loop))
    wrong = upward(found, folders, top)
    for src, dst, files in wrong:
        print(f'upward: {src} -> {dst}  ({", ".join(files)})')
    if not loops and not wrong:
        print('no cycle')
    return 1 if loops or wrong else 0


if __name__ == '__main__':
    sys.exit(main())
