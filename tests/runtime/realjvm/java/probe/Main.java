package probe;

import java.io.File;
import java.io.PrintStream;
import java.util.ArrayList;
import java.util.Collections;
import java.util.List;

// The application the real-VM tests start. Its first argument picks what it
// does; "report" prints what it received as "key=value" lines, with every
// character outside printable ASCII written as \\uXXXX so that no console
// encoding stands between it and the test.
public class Main {
    static final String[] CLASSES = {"cp.InSecondJar", "cp.InFolder", "cp.InSubfolder", "cp.InStarFolder",
                                     "cp.BelowStarFolder", "cp.Embedded"};

    public static void main(String[] args) throws Exception {
        String mode = args.length > 0 ? args[0] : "report";
        if (mode.equals("report")) {
            report(args, System.out);
        } else if (mode.equals("exit")) {
            System.exit(Integer.parseInt(args[1]));
        } else if (mode.equals("thread")) {
            startThread(args.length > 1 ? Integer.parseInt(args[1]) : -1);
            System.out.println("main=done");
        } else if (mode.equals("daemon")) {
            startDaemon();
            Thread.sleep(300);
            System.out.println("main=done");
        } else if (mode.equals("shutdown-hook")) {
            Runtime.getRuntime().addShutdownHook(new Thread() {
                public void run() {
                    System.out.println("hook=ran");
                }
            });
            if (args.length > 1) System.exit(Integer.parseInt(args[1]));
        } else if (mode.equals("throw")) {
            throw new IllegalStateException("boom from main");
        } else if (mode.equals("print")) {
            System.out.println("out line");
            System.err.println("err line");
            if (args.length > 1) System.exit(Integer.parseInt(args[1]));
        }
    }

    // A non-daemon thread that outlives main; it ends the VM with
    // System.exit when given a code.
    static void startThread(final int exitCode) {
        Thread thread = new Thread() {
            public void run() {
                try {
                    Thread.sleep(700);
                } catch (InterruptedException e) {
                    return;
                }
                System.out.println("thread=done");
                System.out.flush();
                if (exitCode >= 0) System.exit(exitCode);
            }
        };
        thread.start();
    }

    // A daemon thread still busy when main ends: the VM's end must not wait
    // for it, and nothing may crash under it.
    static void startDaemon() {
        Thread thread = new Thread() {
            public void run() {
                StringBuilder text = new StringBuilder();
                while (true) {
                    text.append(System.nanoTime());
                    if (text.length() > 100000) text.setLength(0);
                }
            }
        };
        thread.setDaemon(true);
        thread.start();
    }

    static void report(String[] args, PrintStream out) throws Exception {
        out.println("argc=" + (args.length - 1));
        for (int i = 1; i < args.length; ++i) out.println("arg=" + escape(args[i]));
        out.println("cwd=" + escape(currentFolder()));
        List<String> names = new ArrayList<String>();
        for (Object name : System.getProperties().keySet()) {
            if (name.toString().startsWith("t.")) names.add(name.toString());
        }
        Collections.sort(names);
        for (String name : names) out.println("prop." + name + "=" + escape(System.getProperty(name)));
        for (String name : CLASSES) out.println("class." + name + "=" + (loads(name) ? "yes" : "no"));
        for (String entry : System.getProperty("java.class.path").split(";")) {
            out.println("cp=" + escape(entry) + (new File(entry).exists() ? "" : " (missing)"));
        }
        out.println("end=report");
    }

    // Some VMs keep the "." of the relative path, some drop it.
    static String currentFolder() {
        String path = new File(".").getAbsolutePath();
        return path.endsWith(File.separator + ".") ? path.substring(0, path.length() - 2) : path;
    }

    static boolean loads(String name) {
        try {
            Class.forName(name);
            return true;
        } catch (ClassNotFoundException e) {
            return false;
        } catch (NoClassDefFoundError e) {
            return false;
        }
    }

    static String escape(String text) {
        StringBuilder out = new StringBuilder();
        for (int i = 0; i < text.length(); ++i) {
            char c = text.charAt(i);
            if (c >= 0x20 && c < 0x7F && c != '\\') {
                out.append(c);
            } else {
                String hex = Integer.toHexString(c).toUpperCase();
                out.append("\\u0000", 0, 6 - hex.length()).append(hex);
            }
        }
        return out.toString();
    }
}
