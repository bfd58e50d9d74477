#!/usr/bin/env python3
"""Lists which folders of a library include which, and any folders that include each other.

Usage: tools/folderincludes/folder_includes.py [LIBRARY] [--no-tests]
LIBRARY is its path from the repository root ("KVRdata", "platform/core"). A file belongs to the
first folder below LIBRARY; a folder's tests/ is a node of its own ("rent/tests"), being a program
of its own, and is left out with --no-tests. Exit status 1 when there is a cycle, 2 when LIBRARY
has no folder with sources.
"""
import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def folder_of(path, lib):
    base = pathlib.PurePosixPath(lib).parts
    parts = path.parts
    if len(parts) < len(base) + 2 or parts[:len(base)] != base:
        return None
    parts = parts[len(base):]
    if len(parts) > 2 and parts[1] == 'tests':
        return parts[0] + '/tests'
    return parts[0]


def edges(root, lib, with_tests):
    """The includes between folders and the folders that hold sources."""
    found, folders = {}, set()
    for f in sorted((root / lib).rglob('*')):
        if f.suffix not in ('.h', '.cpp') or (not with_tests and 'tests' in f.parts):
            continue
        src = folder_of(f.relative_to(root), lib)
        if src is None:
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


def main():
    args = [a for a in sys.argv[1:] if not a.startswith('--')]
    lib = args[0] if args else 'KVRZaklad'
    root = pathlib.Path(__file__).resolve().parents[2]
    found, folders = edges(root, lib, '--no-tests' not in sys.argv)
    if not folders:
        # A misspelt library would otherwise pass as one without a cycle.
        print(f'no folder with sources below {lib}')
        return 2
    for (src, dst), files in sorted(found.items()):
        print(f'{src} -> {dst}  ({len(files)} files)')
    loops = cycles(found)
    for loop in loops:
        print('cycle: ' + ' -> '.join(loop))
    if not loops:
        print('no cycle')
    return 1 if loops else 0


if __name__ == '__main__':
    sys.exit(main())
