# Prints a deb-src stanza for every deb822 stanza of Debian's own archive (signed with its archive
# key), so `apt-get source` finds the same suites the binary packages come from.
BEGIN { RS = ""; ORS = "\n\n" }
/Signed-By: \/usr\/share\/keyrings\/debian-archive-keyring\.gpg/ && /(^|\n)Types: deb(\n|$)/ {
  sub(/(^|\n)Types: deb(\n|$)/, "\nTypes: deb-src\n")
  sub(/^\n/, "")
  print
}
