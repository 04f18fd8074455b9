package bench;

// The application of the real-VM start-up benchmark: reports the moment its
// main is entered and ends.
public class Started {
    public static void main(String[] args) {
        System.out.println("main_ms=" + System.currentTimeMillis());
    }
}
