# Writes a C file of small functions, each with a comment, a loop and a macro call.
# usage: awk -v functions=40000 -f source.awk
BEGIN {
  print "#define SCALE(x, y) ((x) * 3 + (y))"
  for (n = 0; n < functions; n++) {
    print ""
    print "/* Routine " n " adds up a short series and scales the sum,"
    print "   so that no two routines give the same result. */"
    print "int routine_" n "(int count, long seed)"
    print "{"
    print "    int index;"
    print "    long total = seed;"
    print ""
    print "    for (index = 0; index < count; index++) {"
    print "        total += SCALE(index, " n ");"
    print "        if (total > 100000L)"
    print "            return -1;"
    print "    }"
    print "    return (int) (total % 1000);"
    print "}"
  }
}
