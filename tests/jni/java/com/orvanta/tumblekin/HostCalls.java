package com.orvanta.tumblekin;

import java.util.ArrayList;
import java.util.List;

/** Every call the game made into the test host, as "Class.method(arg|arg)", in order. */
final class HostCalls {
    private static final List<String> calls = new ArrayList<>();

    private HostCalls() {}

    static void record(String clazz, String method, String... args) {
        calls.add(clazz + "." + method + "(" + String.join("|", args) + ")");
    }

    static List<String> all() {
        return new ArrayList<>(calls);
    }

    static int count(String call) {
        int n = 0;
        for (String c : calls) {
            if (c.equals(call)) n++;
        }
        return n;
    }

    static void clear() {
        calls.clear();
    }
}
