// The JSON parser that reads the protocol, compiled once here rather than linked.
#include <boost/json/src.hpp>
