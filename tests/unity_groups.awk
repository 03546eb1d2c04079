# Groups a test program's source files for a unity build (KORDEL_TEST_UNITY, tests/CMakeLists.txt):
# files compiled as one translation unit share the parsing of GoogleTest and of our headers, and
# the code of the templates they all instantiate, which is most of a test file's compile time.
#
#   awk -f unity_groups.awk -v root=SOURCE-DIR -v prefix=NAME [-v max_files=N] [-v max_lines=L] FILE...
#
# Prints "GROUP FILE" for every file put into a group of two or more (GROUP is PREFIX_K; a file
# not printed is compiled on its own), and "read FILE" for every file it read (the groups are to
# be made again when one of them changes). Files are taken in the order given, each into the
# first group that has room (at most max_files files, 16 by default, and max_lines lines, 8,000)
# and holds no file it conflicts with.
#
# Two files conflict when one of them could change the meaning of the other, or not compile with
# it, once both are one translation unit:
#   - a name that one declares at file scope (itself, or in a test header that the other does not
#     include) is a word of the other or of a header the other includes: a second definition, a
#     local that would shadow it, a call that could resolve to it;
#   - a using-declaration of one (using a::B;) names a word that the other uses unqualified,
#     unless the other has the same using-declaration (itself or in one of its test headers);
#   - they open different namespaces with "using namespace" at file scope (a file after the one
#     that opens them would see their names unqualified);
# an alias (using N = ...; namespace N = ...;) that both declare in the same words is no conflict;
# and a file whose test headers open a namespace with "using namespace" is compiled alone.
# A declaration at file scope is a line that starts in the first column (clang-format indents
# everything else) and is no line of a raw string: a #define, a class, struct, union or enum (the
# enumerators of a plain enum too), an alias, a using-declaration, the first argument of a
# macro called there (GoogleTest's TEST, TEST_F ... excepted: the names they make are unique in
# the program), or else the last name before the first "(", "=", "{", "[" or ";" of the
# declaration, its template arguments left out; a qualified name there (the definition of a
# member, A::B) declares nothing new. The words of a file are its identifiers outside comments and
# string literals. The headers are those it includes with quotes, found as the compiler finds
# them (the including file's folder, then SOURCE-DIR and SOURCE-DIR/tests), and those they
# include in turn; the declarations are collected from the files grouped and the test headers
# (tests/, fuzz/) only: the program's own headers declare each name once, in their namespaces,
# and so can be included together anywhere.

function exists(path, line, status) {
    status = (getline line < path)
    if (status >= 0) close(path)
    return status >= 0
}

function dirname(path) {
    sub(/\/[^\/]*$/, "", path)
    return path
}

function normal(path, n, parts, out, i, k, stack) {
    n = split(path, parts, "/")
    k = 0
    for (i = 1; i <= n; i++) {
        if (parts[i] == "." || (parts[i] == "" && i > 1)) continue
        if (parts[i] == ".." && k > 0 && stack[k] != "") { k--; continue }
        stack[++k] = parts[i]
    }
    out = stack[1]
    for (i = 2; i <= k; i++) out = out "/" stack[i]
    return out
}

function resolve(from, name, p) {
    p = normal(dirname(from) "/" name)
    if (exists(p)) return p
    p = normal(root "/" name)
    if (exists(p)) return p
    p = normal(root "/tests/" name)
    if (exists(p)) return p
    return ""
}

# Whether the file's names are collected: the files to be grouped, and the test headers.
function ours(path) {
    return (path in given) || index(path, root "/tests/") == 1 || index(path, root "/fuzz/") == 1
}

function declare(file, name) {
    if (name == "" || name == "::" || name ~ /^[0-9]/ || ((file, name) in declared)) return
    declared[file, name] = 1
    names[file] = names[file] " " name
}

# An alias (using N = ...; namespace N = ...;) as written, blanks left out: two files that
# declare the same alias in the same words may share a unit, as an alias may be declared again
# to name what it names.
function alias_of(file, name, text) {
    gsub(/[ \t]+/, "", text)
    alias[file, name] = text
}

# Whether the file, or one of its test headers, declares the alias `name` as `text`.
function same_alias(file, name, text, n, i, parts) {
    if (((file, name) in alias) && alias[file, name] == text) return 1
    n = split(closure[file], parts, " ")
    for (i = 1; i <= n; i++)
        if (ours(parts[i]) && ((parts[i], name) in alias) && alias[parts[i], name] == text) return 1
    return 0
}

# Whether a name that `a` declares would clash in `b`: `b` sees it, and does not declare the very
# same alias.
function clashes(a, name, b) {
    if ((a, name) in alias && same_alias(b, name, alias[a, name])) return 0
    return sees(b, name, 0)
}

# The last identifier of a declaration's text before its first "(", "=", "{", "[" or ";", with
# template argument lists taken out first; "" when the text has none of these yet.
function declared_name(text, cut, head, n, words) {
    while (gsub(/<[^<>]*>/, " ", text)) {}
    cut = match(text, /[(={\[;]/)
    if (!cut) return ""
    head = substr(text, 1, cut - 1)
    # A qualified name (a member's or a namespace member's definition) declares nothing new.
    if (head ~ /::[ \t]*~?[ \t]*[A-Za-z_][A-Za-z0-9_]*[ \t]*$/) return "::"
    gsub(/[^A-Za-z0-9_]+/, " ", head)
    n = split(head, words, " ")
    return n ? words[n] : "?"
}

# Takes comments and string literals out of the line (the state of a block comment or a raw
# string carried in `inside` and `raw_end` from line to line).
function code_of(line, out, start, rest, delim, end) {
    out = ""
    while (line != "") {
        if (inside == "comment") {
            end = index(line, "*/")
            if (!end) return out
            line = substr(line, end + 2)
            inside = ""
            continue
        }
        if (inside == "raw") {
            end = index(line, raw_end)
            if (!end) return out
            line = substr(line, end + length(raw_end))
            inside = ""
            out = out " \"\" "
            continue
        }
        start = match(line, /R"[^ ()\\]*\(|"|'|\/\/|\/\*/)
        if (!start) return out line
        out = out substr(line, 1, start - 1)
        rest = substr(line, start)
        if (rest ~ /^R"/) {
            delim = substr(rest, 3, RLENGTH - 3)
            raw_end = ")" delim "\""
            inside = "raw"
            line = substr(rest, RLENGTH + 1)
        } else if (rest ~ /^\/\//) {
            return out
        } else if (rest ~ /^\/\*/) {
            inside = "comment"
            line = substr(rest, 3)
        } else if (rest ~ /^"/ && match(rest, /^"([^"\\]|\\.)*"/)) {
            out = out " \"\" "
            line = substr(rest, RLENGTH + 1)
        } else if (rest ~ /^'/ && match(rest, /^'([^'\\]|\\.)*'/)) {
            out = out " 0 "
            line = substr(rest, RLENGTH + 1)
        } else {
            out = out substr(rest, 1, 1)
            line = substr(rest, 2)
        }
    }
    return out
}

# Reads a file once: its words, the words it uses unqualified, its includes, and (for ours) the
# names it declares at file scope, its using-declarations and whether it opens a namespace.
function scan(file, line, code, raw_line, words, n, i, w, prev, pending, enum_open, name, target, inc) {
    if (file in scanned) return
    scanned[file] = 1
    includes[file] = ""
    lines[file] = 0
    inside = ""
    pending = ""
    enum_open = 0
    while ((getline raw_line < file) > 0) {
        lines[file]++
        was_raw = (inside == "raw")
        if (!was_raw && inside != "comment" && match(raw_line, /^[ \t]*#[ \t]*include[ \t]*"[^"]+"/)) {
            inc = raw_line
            sub(/^[^"]*"/, "", inc)
            sub(/".*$/, "", inc)
            inc = resolve(file, inc)
            if (inc != "") includes[file] = includes[file] " " inc
            continue
        }
        code = code_of(raw_line)
        # The words, and those not after "::", "." or "->".
        w = code
        gsub(/::/, " :: ", w)
        gsub(/->/, " . ", w)
        gsub(/\./, " . ", w)
        gsub(/[^A-Za-z0-9_:.]+/, " ", w)
        n = split(w, words, " ")
        prev = ""
        for (i = 1; i <= n; i++) {
            if (words[i] ~ /^[A-Za-z_][A-Za-z0-9_]*$/) {
                word[file, words[i]] = 1
                if (prev != "::" && prev != ".") unqualified[file, words[i]] = 1
            }
            prev = words[i]
        }
        if (!ours(file) || was_raw) continue
        if (enum_open) {
            if (match(code, /^[ \t]*[A-Za-z_][A-Za-z0-9_]*/)) {
                name = substr(code, RSTART, RLENGTH)
                gsub(/[ \t]/, "", name)
                declare(file, name)
            }
            if (index(code, "}")) enum_open = 0
            continue
        }
        if (pending != "") {
            pending = pending " " code
            name = declared_name(pending)
            if (name != "") { declare(file, name); pending = "" }
            else if (++pending_lines > 8) pending = ""
            continue
        }
        if (code !~ /^[A-Za-z_#~]/) continue
        if (code ~ /^#[ \t]*define[ \t]/) {
            name = code
            sub(/^#[ \t]*define[ \t]+/, "", name)
            sub(/[^A-Za-z0-9_].*$/, "", name)
            declare(file, name)
            continue
        }
        if (code ~ /^#/ || code ~ /^(template|extern|static_assert)([^A-Za-z0-9_]|$)/) continue
        # GoogleTest's macros declare names made of their suite's and test's names, unique in the
        # program; another macro called at file scope (a matcher, an action) declares its first
        # argument.
        if (code ~ /^(TEST|TEST_F|TEST_P|TYPED_TEST|TYPED_TEST_P|TYPED_TEST_SUITE|TYPED_TEST_SUITE_P|REGISTER_TYPED_TEST_SUITE_P|INSTANTIATE_TEST_SUITE_P|INSTANTIATE_TYPED_TEST_SUITE_P|GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST)[ \t]*\(/)
            continue
        if (code ~ /^[A-Z][A-Z0-9_]*[ \t]*\(/) {
            name = code
            sub(/^[^(]*\([ \t]*/, "", name)
            sub(/[^A-Za-z0-9_].*$/, "", name)
            declare(file, name)
            continue
        }
        if (code ~ /^using[ \t]+namespace[ \t]/) {
            # A file's own directives: it groups only with files that open the same namespaces
            # (after it, the others see them anyway). One in a test header: compiled alone.
            if (file in given) {
                w = code
                gsub(/[ \t]/, "", w)
                directives[file] = directives[file] w
            } else alone[file] = 1
            continue
        }
        if (code ~ /^namespace[ \t]+[A-Za-z_][A-Za-z0-9_]*[ \t]*=/) {
            name = code
            sub(/^namespace[ \t]+/, "", name)
            sub(/[ \t]*=.*$/, "", name)
            declare(file, name)
            alias_of(file, name, code)
            continue
        }
        if (code ~ /^(inline[ \t]+)?namespace([^A-Za-z0-9_]|$)/) continue
        if (code ~ /^using[ \t]+[A-Za-z_][A-Za-z0-9_]*[ \t]*=/) {
            name = code
            sub(/^using[ \t]+/, "", name)
            sub(/[ \t]*=.*$/, "", name)
            declare(file, name)
            alias_of(file, name, code)
            continue
        }
        if (code ~ /^using[ \t]/) {
            target = code
            sub(/^using[ \t]+(typename[ \t]+)?/, "", target)
            sub(/[ \t]*;.*$/, "", target)
            gsub(/[ \t]/, "", target)
            sub(/^::/, "", target)
            name = target
            sub(/^.*::/, "", name)
            if (!((file, name) in used)) uses[file] = uses[file] " " name
            used[file, name] = target
            continue
        }
        if (code ~ /^(struct|class|union|enum)[ \t]/) {
            name = code
            sub(/^(struct|class|union|enum[ \t]+class|enum[ \t]+struct|enum)[ \t]+/, "", name)
            sub(/^(\[\[[^\]]*\]\][ \t]*)/, "", name)
            sub(/[^A-Za-z0-9_].*$/, "", name)
            declare(file, name)
            if (code ~ /^enum[ \t]/ && code !~ /^enum[ \t]+(class|struct)[ \t]/ && code !~ /}/ &&
                code ~ /{/)
                enum_open = 1
            else if (code ~ /^enum[ \t]/ && code !~ /^enum[ \t]+(class|struct)[ \t]/ && code ~ /{.*}/) {
                w = code
                sub(/^[^{]*{/, "", w)
                sub(/}.*$/, "", w)
                n = split(w, words, ",")
                for (i = 1; i <= n; i++) {
                    name = words[i]
                    sub(/^[ \t]*/, "", name)
                    sub(/[^A-Za-z0-9_].*$/, "", name)
                    declare(file, name)
                }
            }
            continue
        }
        name = declared_name(code)
        if (name != "") declare(file, name)
        else { pending = code; pending_lines = 0 }
    }
    close(file)
    n = split(includes[file], words, " ")
    for (i = 1; i <= n; i++) scan(words[i])
}

# closure[file]: the headers the file includes, directly or through others, each once.
function close_over(file, todo, n, i, list, h, parts, m, j) {
    if (file in closure) return
    list = ""
    todo = includes[file]
    delete seen_header
    while (todo != "") {
        n = split(todo, parts, " ")
        todo = ""
        for (i = 1; i <= n; i++) {
            h = parts[i]
            if (h in seen_header) continue
            seen_header[h] = 1
            list = list " " h
            todo = todo " " includes[h]
        }
    }
    closure[file] = list
    m = split(list, parts, " ")
    for (j = 1; j <= m; j++) {
        in_closure[file, parts[j]] = 1
        if (parts[j] in alone) alone[file] = 1
    }
}

# Whether `name` is a word of the file or of a header it includes; with `bare`, a word used
# unqualified (in the file or in one of its test headers).
function sees(file, name, bare, n, i, parts) {
    if (bare) { if ((file, name) in unqualified) return 1 }
    else if ((file, name) in word) return 1
    n = split(closure[file], parts, " ")
    for (i = 1; i <= n; i++) {
        if (bare) {
            if (ours(parts[i]) && ((parts[i], name) in unqualified)) return 1
        } else if ((parts[i], name) in word) return 1
    }
    return 0
}

# Whether the file, or one of its test headers, brings `name` in with the using-declaration
# `target`.
function brings(file, name, target, n, i, parts) {
    if (((file, name) in used) && used[file, name] == target) return 1
    n = split(closure[file], parts, " ")
    for (i = 1; i <= n; i++)
        if (ours(parts[i]) && ((parts[i], name) in used) && used[parts[i], name] == target) return 1
    return 0
}

# Whether `a` could change the meaning of `b` (or clash with it) in one translation unit.
function hurts(a, b, n, i, parts, m, j, hs, h) {
    n = split(names[a], parts, " ")
    for (i = 1; i <= n; i++) if (clashes(a, parts[i], b)) return 1
    n = split(uses[a], parts, " ")
    for (i = 1; i <= n; i++)
        if (sees(b, parts[i], 1) && !brings(b, parts[i], used[a, parts[i]])) return 1
    m = split(closure[a], hs, " ")
    for (j = 1; j <= m; j++) {
        h = hs[j]
        if (!ours(h) || ((b, h) in in_closure)) continue
        n = split(names[h], parts, " ")
        for (i = 1; i <= n; i++) if (clashes(h, parts[i], b)) return 1
        n = split(uses[h], parts, " ")
        for (i = 1; i <= n; i++)
            if (sees(b, parts[i], 1) && !brings(b, parts[i], used[h, parts[i]])) return 1
    }
    return 0
}

function conflict(a, b) {
    return directives[a] != directives[b] || hurts(a, b) || hurts(b, a)
}

BEGIN {
    if (max_files == "") max_files = 16
    if (max_lines == "") max_lines = 8000
    groups = 0
    for (f = 1; f < ARGC; f++) given[ARGV[f]] = 1
    if (debug) {
        for (f = 1; f < ARGC; f++) {
            scan(ARGV[f])
            print ARGV[f] ":" names[ARGV[f]] " | uses:" uses[ARGV[f]] (ARGV[f] in alone ? " | alone" : "")
        }
        exit
    }
    for (f = 1; f < ARGC; f++) {
        file = ARGV[f]
        scan(file)
        close_over(file)
    }
    for (f = 1; f < ARGC; f++) {
        file = ARGV[f]
        if (file in alone) continue
        placed = 0
        for (g = 1; g <= groups && !placed; g++) {
            if (count[g] >= max_files || size[g] + lines[file] > max_lines) continue
            fits = 1
            n = split(members[g], group_files, " ")
            for (i = 1; i <= n && fits; i++) if (conflict(file, group_files[i])) fits = 0
            if (fits) placed = g
        }
        if (!placed) placed = ++groups
        members[placed] = members[placed] " " file
        count[placed]++
        size[placed] += lines[file]
    }
    for (file in scanned) print "read " file
    for (g = 1; g <= groups; g++) {
        if (count[g] < 2) continue
        n = split(members[g], group_files, " ")
        for (i = 1; i <= n; i++) print prefix "_" g " " group_files[i]
    }
    exit
}
