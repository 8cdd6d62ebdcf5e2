// The shared precompiled headers of the tests are made from this file.
